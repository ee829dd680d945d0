/*
 * Runs the part-timer's cycle of ready, working and resting, and the sliding panel that shows it.
 * A press goes from Btn_Baito() through the question and the advert to Ad_Move_End(), where
 * baito_start() begins the shift; update() then watches the end time and moves on to baito_end()
 * and later baito_Ok(). The state and its end time live in DateManager, where Houchi::Baito_Keika
 * can change them too, so look() redraws when the state differs from the one last shown.
 */
#include "game/cafe/KoukokuBaitoMangaer.hpp"

#include <string>

#include "engine/clock.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using M = KoukokuBaitoMangaer;

// Language1: the labels, the hiring question, its answers and the advert that would not play.
constexpr int kTimeLeft = 89;
constexpr int kTimeToHire = 90;
constexpr int kHire = 91;
constexpr int kQuestion = 92;
constexpr int kNo = 8;
constexpr int kYes = 9;
constexpr int kNoAdvert = 110;
constexpr int kExplanation = 127;  // the assistant explains the part-timer, once

constexpr const char* kPink = "<color=#ffc0cb>";       // while she works
constexpr const char* kTurquoise = "<color=#afeeee>";  // while she rests

constexpr float kSlideSpeed = 300;  // canvas pixels a second

// `colour` must be a complete opening tag such as kPink, since only the closing tag is added here.
std::string coloured(const char* colour, const std::string& text) {
    return colour + text + "</color>";
}

int64_t seconds_ticks(float seconds) {
    // The cast comes before the multiplication, so a fraction of a second is dropped: 1.5 gives
    // the ticks of one second.
    return static_cast<int64_t>(seconds) * engine::kTicksPerSecond;
}

}  // namespace

// These names are how buttons and other objects reach the methods. "Btn_Baito" must match the
// binds in Baito_Put(), and "Ad_Move_End" the name handed to Reword_Move_Start().
KoukokuBaitoMangaer::KoukokuBaitoMangaer() {
    answer("Syoki", &M::Syoki);
    answer("baito_Ok", &M::baito_Ok);
    answer("baito_start", &M::baito_start);
    answer("baito_end", &M::baito_end);
    answer("tween_move", &M::tween_move);
    answer("tween_open", &M::tween_open);
    answer("tween_close", &M::tween_close);
    answer("Btn_Baito", &M::Btn_Baito);
    answer("massege", &M::massege);
    answer("CharSerifu_End", &M::CharSerifu_End);
    answer("Ad_Move_End", &M::Ad_Move_End);
    answer("Ad_Move_Ng", &M::Ad_Move_Ng);
    answer("Ad_Move_NoAd", &M::Ad_Move_NoAd);
    expose("_open_chk", &M::_open_chk);
}

void KoukokuBaitoMangaer::start() {
    _adMobManager = AdMobManager::Live();
    _charManager = engine().find_component<CharManager>();
    _suzuneObj.set_active(false);
    // Below the part-timer's level the panel is hidden and _started stays false, which leaves
    // update() to bring it in once the level is reached.
    if (D::CafeLevel < D::Baito_Lv) {
        _btn_koukokuObj.set_active(false);
        return;
    }
    _started = true;
    Syoki();
}

void KoukokuBaitoMangaer::update() {
    if (!_started) {
        // The café reached the part-timer's level while this screen ran.
        if (D::CafeLevel < D::Baito_Lv) return;
        _started = true;
        _btn_koukokuObj.set_active(true);
        Syoki();
    }
    _suzuneObj.set_active(D::Baito_Ugoki == Working);
    // Catches a state changed elsewhere, as when Houchi::Baito_Keika turns a shift that ended into
    // a rest. The methods here call look() themselves, so _shown already matches after them.
    if (D::Baito_Ugoki != _shown) look();
    // time_keisan() both tests for the end and writes the countdown, so it has to run every frame.
    // The else keeps a shift that has just ended from being tested as a rest in the same frame.
    if (D::Baito_Ugoki == Working && time_keisan()) {
        baito_end();
        tween_open();
        tuck_later(2);
    } else if (D::Baito_Ugoki == Resting && time_keisan()) {
        baito_Ok();
        tween_open();
        tuck_later(2);
    }
}

void KoukokuBaitoMangaer::Syoki() {
    if (D::Baito_Ugoki == Ready) baito_Ok();
    look();
    // The panel slides out to show the current state and tucks itself away two seconds later.
    tween_open();
    tuck_later(2);
}

void KoukokuBaitoMangaer::look() {
    // Noted first, so that update() does not call look() again for the same state.
    _shown = D::Baito_Ugoki;
    engine::ui::Text* label = _text_Setumei.get();
    engine::ui::Text* count = _text_Cnt.get();
    switch (D::Baito_Ugoki) {
        case Working:
            if (label) label->text = coloured(kPink, Language1::Gengo(kTimeLeft));
            break;
        case Resting:
            if (label) label->text = coloured(kTurquoise, Language1::Gengo(kTimeToHire));
            break;
        default:
            if (label) label->text.clear();
            // With no countdown to show, the count's place holds the invitation to hire, and the
            // label above it is emptied.
            if (count) count->text = "<size=30>" + Language1::Gengo(kHire) + "</size>";
            break;
    }
    if (engine::Animator* ani = _ani.get()) ani->set_integer("Ugoki", D::Baito_Ugoki);
    // Fills in the time at once, so the new label does not stand over an old count. The result is
    // ignored, as update() acts on a time that has run out.
    if (D::Baito_Ugoki == Working || D::Baito_Ugoki == Resting) time_keisan();
}

int64_t KoukokuBaitoMangaer::end_ticks() {
    // Read from the state every frame, parsed only when the text changes.
    if (D::Baito_Time_End != _end_text) {
        _end_text = D::Baito_Time_End;
        // Text that does not parse counts as tick 0, long past, so time_keisan() reports the time
        // as up and the cycle moves on instead of sticking.
        _endTime = MyFunction::Time_Parse(_end_text).value_or(0);
    }
    return _endTime;
}

// Returns true when the working or resting time is up, and otherwise writes what is left and
// returns false. The parameter is not used; the end comes from end_ticks().
bool KoukokuBaitoMangaer::time_keisan(float /*maxTime*/) {
    const double r = WallTime::Seconds(engine().now_ticks(), end_ticks(), false);
    // Exactly zero seconds left already counts as up. The count text is then left as it was, for
    // the look() of the next state to replace.
    if (!(r > 0)) return true;
    if (engine::ui::Text* count = _text_Cnt.get()) {
        // The cast drops the fraction, so 59.9 seconds left show as 59.
        count->text = coloured(D::Baito_Ugoki == Working ? kPink : kTurquoise,
                               WallTime::HMMSS(static_cast<int64_t>(r)));
    }
    return false;
}

void KoukokuBaitoMangaer::baito_Ok() {
    D::Baito_Ugoki = Ready;
    look();
}

void KoukokuBaitoMangaer::baito_start() {
    const int64_t now = engine().now_ticks();
    D::Baito_Ugoki = Working;
    _endTime = now + seconds_ticks(D::Baito_Put_Max);
    // Houchi::Baito_Keika counts the time to settle from this stamp, so it has to be set to the
    // start of the shift together with the end.
    D::Baito_Time = WallTime::Stamp(now);
    D::Baito_Time_End = WallTime::Stamp(_endTime);
    // A new shift carries nothing of an earlier one's time away.
    D::KeikaTime = 0;
    _suzuneObj.set_active(true);
    // Has to follow the new state and end time, because it reads both for the label and the first
    // countdown.
    look();
    tween_open();
}

void KoukokuBaitoMangaer::baito_end() {
    const int64_t now = engine().now_ticks();
    D::Baito_Ugoki = Resting;
    // The rest is counted from the moment the end was noticed here, whereas Houchi::Baito_Keika
    // counts it from the stored end of the shift.
    _endTime = now + seconds_ticks(D::Baito_Ato_Max);
    D::Baito_Time = WallTime::Stamp(now);
    D::Baito_Time_End = WallTime::Stamp(_endTime);
    _suzuneObj.set_active(false);
    look();
}

// ---- the panel ----

void KoukokuBaitoMangaer::tween_move() {
    engine::GameObject* panel = _btn_koukokuObj.get();
    if (!panel) return;
    // Entry 0 is the tucked place and entry 1 the open one, as Baito_Put() fills them.
    const engine::Vec3 to = _target[_open_chk ? 1 : 0];
    // The duration follows from the distance still to go, which keeps the speed the same when a
    // slide is turned round halfway. The full way is 428 - 166 = 262 pixels, about 0.87 seconds at
    // 300 a second.
    const float distance = (to.xy() - panel->transform().local_position.xy()).length();
    engine::tweens(engine()).move_local_to(*panel, to, {.duration = distance / kSlideSpeed});
}

void KoukokuBaitoMangaer::tween_open() {
    // Drops a waiting tuck, which would otherwise close the panel just after it opened. A caller
    // that wants it tucked again must therefore call tuck_later() after this, not before.
    cancel_invokes();
    _open_chk = true;
    tween_move();
}

void KoukokuBaitoMangaer::tween_close() {
    _open_chk = false;
    tween_move();
}

void KoukokuBaitoMangaer::tuck_later(float seconds) {
    // Leaves one tuck waiting at most, so the latest call decides when the panel closes.
    cancel_invokes();
    invoke(seconds, [this] { tween_close(); });
}

void KoukokuBaitoMangaer::Btn_Baito() {
    AudioManager::SE("SE0");
    // While she works or rests a press only brings the panel out for two seconds to show the time
    // left.
    if (D::Baito_Ugoki != Ready) {
        tween_open();
        tuck_later(2);
        return;
    }
    // No tuck is set here, so the panel stays out while the question is open.
    tween_open();
    CharManager* box = _charManager.get();
    const bool first = HelpRule::Due(HelpRule::Baito);
    // The assistant explains it the first time, and asks once she has; a box that is busy
    // leaves the explanation for the next press.
    if (first && box && box->Syoki_Set(kExplanation, object(), false)) {
        HelpRule::Done(HelpRule::Baito);
        return;
    }
    massege();
}

void KoukokuBaitoMangaer::CharSerifu_End() {
    massege();
}

// Asks whether to hire her. Yes only starts the advert; the shift itself begins in Ad_Move_End(),
// so declining leaves the state at Ready.
void KoukokuBaitoMangaer::massege() {
    AlertViewOptions o;
    o.cancelButtonTitle = Language1::Gengo(kNo);
    // The answer comes after this method has returned, so the manager is reached through weak_call
    // and not through a captured this.
    o.cancelButtonDelegate = engine::weak_call(*this, [](M& m) {
        m.tuck_later(1);
        AudioManager::SE("SE0");
    });
    o.okButtonTitle = Language1::Gengo(kYes);
    o.okButtonDelegate = engine::weak_call(*this, [](M& m) {
        AudioManager::SE("SE0");
        if (AdMobManager* ads = m._adMobManager.get())
            ads->Reword_Move_Start(m.object().ref(), "Ad_Move_End", 0);
        else
            m.cannot_show();
    });
    MasegeAlertViewController::Show(Language1::Gengo(kQuestion), o);
}

void KoukokuBaitoMangaer::Ad_Move_End() {
    baito_start();
    // Comes after baito_start(), whose tween_open() would cancel it.
    tuck_later(1);
}

// Both failure answers end in the same notice and leave the state alone, so no shift begins
// without the advert and she can be asked again.
void KoukokuBaitoMangaer::Ad_Move_Ng() {
    cannot_show();
}

void KoukokuBaitoMangaer::Ad_Move_NoAd() {
    cannot_show();
}

void KoukokuBaitoMangaer::cannot_show() {
    AlertViewOptions o;
    o.okButtonTitle = Language1::Gengo(kYes);
    o.okButtonDelegate = [] { AudioManager::SE("SE0"); };
    MasegeAlertViewController::Show(Language1::Gengo(kNoAdvert), o);
}

void KoukokuBaitoMangaer::Suzune_Set(engine::GameObject& figure) {
    _suzuneObj = figure.ref();
    // The figure can be handed over at any moment, so it takes the current state at once; _started
    // keeps it hidden until the café has reached her level.
    _suzuneObj.set_active(_started && D::Baito_Ugoki == Working);
}

// ---- its place in the game scene ----

void Baito_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    namespace ui = engine::ui;
    using engine::GameObject;
    GameObject& root = ui::create_canvas(eng, "KoukokuBaitoMangaer", layer::Baito).object();
    M& manager = root.add<M>();

    // A small chalkboard in a wooden frame along the right edge, below the score: tucked away
    // only the badge shows.
    constexpr float w = 372, h = 128, y = 380;
    // Centres of the two places. Tucked, x is 428 and the left edge 242, so 118 pixels stay inside
    // the edge at 360; open, x is 166 and the right edge 352, 8 pixels short of it.
    manager._target = {engine::Vec3{360 + w / 2 - 118, y, 0}, engine::Vec3{360 - w / 2 - 8, y, 0}};
    GameObject& panel = ui::create(root, "Baito_Panel", {w, h}, manager._target[0].xy());
    panel.add<ui::Image>(PanelSprite({.width = int(w),
                                      .height = int(h),
                                      .fill = palette::WoodMid,
                                      .line_width = 4,
                                      .radius = 26,
                                      .lip = palette::WoodDark}));
    panel.add<ui::Button>().bind(root, "Btn_Baito");
    manager._btn_koukokuObj = panel.ref();
    // The board is 240 wide and centred 54 to the right, so it covers -66 to 174 of the panel and
    // leaves the left end to the badge, which covers -176 to -72.
    GameObject& board = ui::create(panel, "Board", {w - 132, h - 24}, {54, 3});
    layout::Look(board, PanelSprite({.width = int(w) - 132,
                                     .height = int(h) - 24,
                                     .fill = palette::Chalkboard,
                                     .line = palette::WoodDark,
                                     .line_width = 3,
                                     .radius = 14}));

    GameObject& badge = ui::create(panel, "Btn_Baito", {104, 104}, {-w / 2 + 62, 3});
    layout::Picture(badge, "UI", "Baito_Badge_2", true);
    // Bound like the panel itself, so a press on the badge does the same as one on the board's
    // surround.
    badge.add<ui::Button>().bind(root, "Btn_Baito");
    // The name must be the one look() sets. Clip n shows "Baito_Badge_n", so the state's number
    // picks the picture directly.
    auto& ani = badge.add<engine::Animator>("Ugoki");
    for (int state = 0; state < 3; ++state) {
        ani.add_clip(state, engine::AnimationClip::pose(MySpriteSheetManager::Picture(
                                "UI", "Baito_Badge_" + std::to_string(state))));
    }
    manager._ani = &ani;

    GameObject& label = ui::create(board, "Text_Setumei", {w - 152, 34}, {0, 30});
    ui::Text& setumei = layout::Label(label, "", 22, palette::Chalk);
    // Lets a longer translation shrink from size 22 down to 14 to stay within the 220 pixels of
    // the label.
    setumei.best_fit = true;
    setumei.min_size = 14;
    manager._text_Setumei = &setumei;
    GameObject& count = ui::create(board, "Text_Cnt", {w - 152, 70}, {0, -14});
    ui::Text& cnt = layout::Label(count, "", 40, palette::Chalk, true);
    cnt.best_fit = true;
    cnt.min_size = 16;
    manager._text_Cnt = &cnt;
}

}  // namespace whisk
