/*
 * Runs the kitchen's advert button as a two-state clock, shown or hidden, and grants its reward.
 * From the required café level on, update calls put_chk each frame, which compares the time since
 * _old_Time with the limit of the current state and switches through hyouji or hihyouji. A press
 * opens a dialog, its OK starts the advert, and Ad_Move_End finishes the cooking and begins a
 * hidden period. BtnCook only moves the picture: its flights neither read nor change the saved
 * state, so each switch has to set both the state and the flight.
 */
#include "game/kitchen/BtnCookKoukoku.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"

namespace whisk {
namespace {

using D = DateManager;

// Language1: the offer, nothing cooking, the answers, the advert that would not play.
constexpr int kOffer = 93;
constexpr int kNothingCooking = 94;
constexpr int kNo = 8;
constexpr int kYes = 9;
constexpr int kNoAdvert = 110;
constexpr int kLevel = 7;  // the café level from which the button comes

}  // namespace

// The methods are reached by these names: the button is bound to \"Btn_Put\" and the advert
// service is handed \"Ad_Move_End\", so a renamed string must change in both places.
BtnCookKoukoku::BtnCookKoukoku() {
    answer("Btn_Put", &BtnCookKoukoku::Btn_Put);
    answer("Ad_Move_End", &BtnCookKoukoku::Ad_Move_End);
    answer("Ad_Move_Ng", &BtnCookKoukoku::Ad_Move_Ng);
    answer("Ad_Move_NoAd", &BtnCookKoukoku::Ad_Move_NoAd);
    answer("hyouji", &BtnCookKoukoku::hyouji);
    answer("hihyouji", &BtnCookKoukoku::hihyouji);
    answer("put_chk", &BtnCookKoukoku::put_chk);
    answer("cook_end", &BtnCookKoukoku::cook_end);
}

void BtnCookKoukoku::start() {
    _adMobManager = AdMobManager::Live();
    // The period's base is known whatever the level, so the first period starts right when the
    // café reaches the level.
    const std::optional<int64_t> saved = MyFunction::Time_Parse(D::Cook_Time);
    // With no readable saved time the period counts from now, so a hidden button waits its full
    // time.
    _old_Time = saved ? *saved : engine().now_ticks();
    if (BtnCook* btn = _btnCook.get()) btn->Zahyou_Syoki();
    if (D::CafeLevel >= kLevel) cycle_start();
}

// A hidden state keeps the saved _old_Time, so time spent away counts towards the wait. A shown
// state gets a new stamp: it starts a full showing if an advert is ready, else a full hidden
// period.
void BtnCookKoukoku::cycle_start() {
    _active = true;
    BtnCook* btn = _btnCook.get();
    if (D::Cook_Ugoki != 1) {
        if (btn) btn->Zahyou_Syoki();
    } else if (advert_ready()) {
        if (btn) btn->Move_In();
        hyouji();
    } else {
        hihyouji();
        if (btn) btn->Zahyou_Syoki();
    }
}

void BtnCookKoukoku::update() {
    // The level can be reached while the screen is up, so it is tested each frame until the cycle
    // starts.
    if (!_active) {
        if (D::CafeLevel >= kLevel) cycle_start();
        return;
    }
    put_chk();
}

bool BtnCookKoukoku::advert_ready() {
    // Asking also loads one when there is none.
    AdMobManager* ads = _adMobManager.get();
    return ads && ads->Get_Reword_chk();
}

// The saved stamp and _old_Time come from one reading of the clock, so the period is the same
// after a reload as in this session.
void BtnCookKoukoku::hyouji() {
    const int64_t now = engine().now_ticks();
    D::Cook_Ugoki = 1;
    D::Cook_Time = WallTime::Stamp(now);
    _old_Time = now;
}

void BtnCookKoukoku::hihyouji() {
    const int64_t now = engine().now_ticks();
    D::Cook_Ugoki = 0;
    D::Cook_Time = WallTime::Stamp(now);
    _old_Time = now;
}

void BtnCookKoukoku::put_chk() {
    const double x = WallTime::Seconds(_old_Time, engine().now_ticks(), false);
    BtnCook* btn = _btnCook.get();
    if (D::Cook_Ugoki == 1) {
        if (x <= D::Cook_Time_Put) return;
        // The hidden period begins as the button sets off, so the time it spends wandering counts
        // towards the wait.
        if (btn) btn->Move_Out();
        hihyouji();
    } else if (x > D::Cook_Tim_Ato) {
        if (advert_ready()) {
            if (btn) btn->Move_In();
            hyouji();
        } else {
            // With no advert ready the whole wait starts again; otherwise the limit would stay
            // passed and the service would be asked every frame.
            hihyouji();
            if (btn) btn->Zahyou_Syoki();
        }
    }
}

void BtnCookKoukoku::Btn_Put() {
    // State 1 in any equipment slot means something is cooking; without that the advert would have
    // nothing to finish, so no offer is made.
    const bool cooking =
        std::find(D::Kigu_Jyoutai.begin(), D::Kigu_Jyoutai.end(), 1) != D::Kigu_Jyoutai.end();
    AlertViewOptions o;
    o.okButtonTitle = Language1::Gengo(kYes);
    if (!cooking) {
        o.okButtonDelegate = [] { AudioManager::SE("SE0"); };
        MasegeAlertViewController::Show(Language1::Gengo(kNothingCooking), o);
        return;
    }
    o.cancelButtonTitle = Language1::Gengo(kNo);
    o.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
    // The answer comes later than this call, so the delegate holds the component through weak_call
    // instead of a plain pointer.
    o.okButtonDelegate = engine::weak_call(*this, [](BtnCookKoukoku& b) {
        if (AdMobManager* ads = b._adMobManager.get())
            ads->Reword_Move_Start(b.object().ref(), "Ad_Move_End", 0);
        else
            b.cannot_show();
        AudioManager::SE("SE0");
    });
    MasegeAlertViewController::Show(Language1::Gengo(kOffer), o);
}

// The reward comes first, then the button goes at once to its hidden place, without the wandering
// of Move_Out.
void BtnCookKoukoku::Ad_Move_End() {
    cook_end();
    hihyouji();
    if (BtnCook* btn = _btnCook.get()) btn->Zahyou_Syoki();
}

void BtnCookKoukoku::cook_end() {
    CookingTime* cook = _cookingTime.get();
    if (!cook) return;
    for (int nam = 0; nam < CookingTime::Kigu_Cnt; ++nam) cook->Ryouri_Put(nam);
}

void BtnCookKoukoku::Ad_Move_Ng() {
    cannot_show();
}

void BtnCookKoukoku::Ad_Move_NoAd() {
    cannot_show();
}

// Neither the state nor its time changes here, so the button can be pressed again while it is
// still out.
void BtnCookKoukoku::cannot_show() {
    AlertViewOptions o;
    o.okButtonTitle = Language1::Gengo(kYes);
    o.okButtonDelegate = [] { AudioManager::SE("SE0"); };
    MasegeAlertViewController::Show(Language1::Gengo(kNoAdvert), o);
}

// ---- the flight ----

BtnCook::BtnCook() {
    answer("Move_In", &BtnCook::Move_In);
    answer("Move_Out", &BtnCook::Move_Out);
    answer("Zahyou_Syoki", &BtnCook::Zahyou_Syoki);
    expose("_nam", &BtnCook::_nam);
}

void BtnCook::Move_In() {
    object().set_active(true);
    _out = false;
    fly(2, In_Speed);
}

// Called once by put_chk and then by arrived after each leg, until a draw of 0 sends the button to
// the hidden place. From 2 the other draws lead to 1, and from 1 back to 2. The button stays
// active and takes presses the whole way.
void BtnCook::Move_Out() {
    if (_nam == 0) {
        Zahyou_Syoki();
        return;
    }
    _out = true;
    // A draw of 0, 1 or 2: mostly on to the other place, now and then away out of sight.
    const int draw = engine().random().range(0, 3);
    fly(draw == 0 ? 0 : (_nam == 2 ? 1 : 2), Out_Speed);
}

void BtnCook::Zahyou_Syoki() {
    // A flight still running would go on moving the button and then call arrived, so it is ended
    // before the position is set.
    engine::tweens(engine()).kill(object());
    _nam = 0;
    _out = false;
    transform().local_position = _target[0];
    object().set_active(false);
}

void BtnCook::fly(int to, float speed) {
    _nam = to;
    const engine::Vec3 target = _target[static_cast<size_t>(to)];
    // The duration follows from the distance, which keeps the speed even: from 470 to 272 is 198
    // pixels, 1.98 seconds at In_Speed.
    const float distance = (target.xy() - transform().local_position.xy()).length();
    engine::tweens(engine()).move_local_to(
        object(), target,
        {.duration = distance / speed, .on_complete = engine::weak_call(*this, &BtnCook::arrived)});
}

void BtnCook::arrived() {
    // Wandering off: on from a shown place, gone at the hidden one. The flight in ends shown.
    if (_nam == 0)
        Zahyou_Syoki();
    else if (_out)
        Move_Out();
}

// ---- on the cooking screen ----

void BtnCookKoukoku_Put(engine::GameObject& screen, CookingTime& cook) {
    namespace ui = engine::ui;
    // The clock sits on the keeper, not on the button, because the button is switched off while
    // hidden and put_chk must go on running.
    engine::GameObject& keeper = layout::Stretched(screen, "BtnCookKoukoku");
    BtnCookKoukoku& koukoku = keeper.add<BtnCookKoukoku>();
    koukoku._cookingTime = &cook;
    // It rests over the last counter's cupboard on the right, in from the right edge.
    constexpr float y = -466;
    engine::GameObject& button = ui::create(keeper, "BtnCook_Koukoku", {112, 112}, {470, y});
    layout::Picture(button, "Kitchen", "Cook_Koukoku", true);
    button.add<ui::Button>().bind(keeper, "Btn_Put");
    BtnCook& flight = button.add<BtnCook>();
    // The order is the way-point number used by fly; the first entry is also where the button is
    // created.
    flight._target = {engine::Vec3{470, y, 0}, engine::Vec3{150, y + 36, 0},
                      engine::Vec3{272, y, 0}};
    koukoku._btnCook = &flight;
}

}  // namespace whisk
