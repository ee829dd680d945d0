/*
 * Builds the screen on which a dish is developed from the equipment on a wheel and what is chosen
 * for the plates, and runs an attempt from the press to its result. Btn_Kaihatu_Start decides the
 * outcome at once; the reveal then passes through Zairyou_Move_End, a timed pause, the fade and
 * Recipi_Chk, until a result button calls ryouri_riset. KaihatuCanvasManager opens and closes the
 * choice and sets the static KaihatuBtn_onoff, without which a press does nothing. build() creates
 * the objects and wires both components to them, and install_kaihatu registers it with the
 * confetti as templates.
 */
#include "game/kitchen/KaihatuMainManager.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/gfx/animator.hpp"
#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/catalogue/HairetuHikaku.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/kitchen/KaihatuRules.hpp"
#include "game/kitchen/Kigu_All.hpp"
#include "game/kitchen/RecipeBook.hpp"
#include "game/kitchen/ZairyouItemTableView.hpp"
#include "game/kitchen/ZairyouSerect.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Bounce.hpp"
#include "game/ui/FadeScript.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/Particle_Fall_Up.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Accepts an unset reference, so the handlers can switch pulses without checking them first.
void play(const engine::Ref<TweenPoyonPoyon>& pulse, bool on) {
    if (TweenPoyonPoyon* p = pulse.get()) p->Tween_Play(on);
}

// The assistant's words on the outcome.
constexpr int kSerifuSudeni = 107;
constexpr int kSerifuNg = 108;
constexpr int kSerifuOk = 109;
// serifu() tries this line again later if the box refuses it; the other three are dropped.
constexpr int kSerifuKanryou = 87;

// The confetti's templates.
constexpr const char* kKamifubuki = "Kaihatu_Kamifubuki";
constexpr const char* kAme = "Kaihatu_Ame";

}  // namespace

// ---- the development ----

KaihatuMainManager::KaihatuMainManager() {
    // Buttons reach these methods by name, so a string here has to match the one given to bind(),
    // such as "Btn_kaihatu_Exit" in header().
    answer("Btn_Kaihatu_Start", &KaihatuMainManager::Btn_Kaihatu_Start);
    answer("Btn_kaihatu_Ok", &KaihatuMainManager::Btn_kaihatu_Ok);
    answer("Btn_kaihatu_Ng", &KaihatuMainManager::Btn_kaihatu_Ng);
    answer("Btn_kaihatu_Exit", &KaihatuMainManager::Btn_kaihatu_Exit);
    answer("Zairyou_Move_End", &KaihatuMainManager::Zairyou_Move_End);
    answer("FadeScript_In_end", &KaihatuMainManager::FadeScript_In_end);
    expose("_recipi_Set", &KaihatuMainManager::_recipi_Set);
    expose("_cook_recipi", &KaihatuMainManager::_cook_recipi);
    expose("_zairyou_Cnt", &KaihatuMainManager::_zairyou_Cnt);
    expose("_sudeni", &KaihatuMainManager::_sudeni);
    expose("_kanryou", &KaihatuMainManager::_kanryou);
}

std::vector<DateManager::Field> KaihatuMainManager::Script_Fields() {
    // Two of the three fields belong to other classes; scripts reach them through this table all
    // the same.
    return {{"KaihatuBtn_onoff", "", 0, &KaihatuBtn_onoff, {}},
            {"Zairyou_Chk", "", 0, &ZairyouSerect::Zairyou_Chk, {{0, 1}}},
            {"MoveSpeed", "", 0, &Kigu_All::MoveSpeed, {}}};
}

void KaihatuMainManager::awake() {
    // A screen opens with develop off, whatever the last one left behind.
    KaihatuBtn_onoff = false;
}

void KaihatuMainManager::start() {
    _charManager = engine().find_component<CharManager>();
    _cookManager = engine().find_component<CookManager>();
    // The input blocker doubles as the busy flag: while it is active an attempt is running, and
    // Btn_Kaihatu_Start turns further presses away.
    ToumeiObj.set_active(false);
    _kaihatu_Ok.set_active(false);
    _kaihatu_Ng.set_active(false);
    // The grey cover is the visible side of KaihatuBtn_onoff, which awake() has set to false.
    // Btn_ZairyouExit and ryouri_riset switch the two together as well, and a new place that
    // changes one has to change the other.
    _btn_kaihatu_off.set_active(true);
}

// Uses both references unchecked; Btn_Kaihatu_Start makes sure of them before it calls this.
void KaihatuMainManager::list_Set() {
    _recipi_Set = recipe_attempt(_kigu_All->Get_kiguNam(), _zairyouSerect->Get_serectZairyou());
}

// Passes only with develop switched on, the blocker hidden and the wheel at rest. A press that
// fails one of these checks returns before anything is recorded.
void KaihatuMainManager::Btn_Kaihatu_Start() {
    if (!KaihatuBtn_onoff || !_zairyouSerect) return;
    // One press at a time, and only on owned equipment: never while the wheel still turns.
    if (ToumeiObj && ToumeiObj->active_self()) return;
    Kigu_All* wheel = _kigu_All.get();
    if (!wheel || !wheel->Rest_Chk()) return;

    // The choice is read here, before Zairyou_Move_End resets the plates with Syoki().
    list_Set();
    // The outcome is decided and recorded now; what follows only reveals it.
    const KaihatuRule::Kekka kekka =
        KaihatuRule::Kaihatu(wheel->Get_kiguNam(), _zairyouSerect->Get_serectZairyou());
    // Kept in members because they are needed several callbacks later: Recipi_Chk reads the dish,
    // where -1 means failure, and _sudeni, and Btn_kaihatu_Ok reads the completed books.
    _cook_recipi = kekka.dish;
    _sudeni = kekka.sudeni;
    _kanryou = kekka.books;

    // Set to zero before the moves start, because their arrivals are counted up from here.
    _zairyou_Cnt = 0;
    if (Zairyou_Osara* osara = _zairyou_Osara.get()) osara->Zairyou_Move_Start();
    // Stays up through the moves, the cooking and the result, until ryouri_riset takes it down.
    ToumeiObj.set_active(true);
    play(_btn_kaihatu_poyon, false);
    play(_btn_left_poyon, false);
    play(_btn_right_poyon, false);
    AudioManager::SE("SE0");
}

// Counts arrivals and goes on at the one that brings the count to Sara_Cnt, so that many reports
// are needed before the cooking starts. The test for inequality also makes a surplus report return
// without starting it twice.
void KaihatuMainManager::Zairyou_Move_End() {
    if (++_zairyou_Cnt != KaihatuRule::Sara_Cnt) return;
    // The plates and the list are reset only after the last arrival. The dish is already kept in
    // _cook_recipi, so nothing of the outcome is lost.
    if (ZairyouSerect* plates = _zairyouSerect.get()) plates->Syoki();
    if (ZairyouItemTableViewController* list = _zairyouController.get()) list->Syokiset();
    if (Kigu_All* wheel = _kigu_All.get()) {
        wheel->Kigu_Anime_Start();
        const int kigu = wheel->Get_kiguNam();
        // The check guards the array index: a number outside 0 to Kigu_Cnt - 1 just gets no pulse.
        if (kigu >= 0 && kigu < Kigu_Cnt) play(_kigu_poyon[static_cast<size_t>(kigu)], true);
    }
    // The equipment is shown at work for Tyouri_Time before the screen darkens.
    invoke(Tyouri_Time, [this] { anten_start(); });
}

// The rest of the attempt hangs on this fade: its end arrives as FadeScript_In_end, which brings
// up the result.
void KaihatuMainManager::anten_start() {
    if (FadeScript* fade = _fadeScript.get()) fade->FadeIn();
}

void KaihatuMainManager::FadeScript_In_end() {
    Recipi_Chk();
}

// Shows the outcome that Btn_Kaihatu_Start stored and decides nothing itself. There are three
// endings: failure at -1, a dish with _sudeni set, and a new dish. It runs at the end of the fade,
// so the equipment stops and the panel appears behind the blackout.
void KaihatuMainManager::Recipi_Chk() {
    if (Kigu_All* wheel = _kigu_All.get()) {
        wheel->Kigu_Anime_Stop();
        const int kigu = wheel->Get_kiguNam();
        if (kigu >= 0 && kigu < Kigu_Cnt) play(_kigu_poyon[static_cast<size_t>(kigu)], false);
    }
    if (_cook_recipi == -1) {
        _kaihatu_Ng.set_active(true);
        if (Particle_Fall_Up* rain = _particle_ng.get()) rain->Syoki_Set();
        AudioManager::SE("SE24");
        serifu(kSerifuNg);
        return;
    }
    _kaihatu_Ok.set_active(true);
    AudioManager::SE("SE23");
    if (ui::Image* picture = _ryouri_Img.get()) {
        picture->set_sprite(MySpriteSheetManager::Picture(
            "RyouriSprite", "RyouriSprite_" + std::to_string(_cook_recipi)));
    }
    if (ui::Text* name = _recipi_Name.get()) name->text = DateLoad::Ryouri_Name(_cook_recipi);
    // The picture and name are already up by now; returning here leaves out the confetti and
    // leaves the memo as it is, both being matters of a new dish.
    if (_sudeni) {
        serifu(kSerifuSudeni);
        return;
    }
    if (Particle_Fall_Up* confetti = _particle_ok.get()) confetti->Syoki_Set();
    serifu(kSerifuOk);
    if (RecipeMemoMangaer* memo = _recipeMemo.get()) memo->_memo.set_active(false);
}

void KaihatuMainManager::Btn_kaihatu_Ok() {
    // The books were completed at the press; the shelf shows it now, and the assistant says so.
    if (RecipeBookAllMangaer* shelf = _recipeBookAllMangaer.get()) shelf->Syoki_Set();
    if (!_kanryou.empty()) serifu(kSerifuKanryou);
    // Emptied once the line has been asked for, so the completion is not announced again for the
    // same attempt.
    _kanryou.clear();
    if (Particle_Fall_Up* confetti = _particle_ok.get()) confetti->Out_Set();
    _kaihatu_Ok.set_active(false);
    ryouri_riset();
    AudioManager::SE("SE0");
}

// The counterpart for a failure: it closes the panel and frees the screen, but has no shelf to
// refresh and no books to announce.
void KaihatuMainManager::Btn_kaihatu_Ng() {
    if (Particle_Fall_Up* rain = _particle_ng.get()) rain->Out_Set();
    _kaihatu_Ng.set_active(false);
    ryouri_riset();
    AudioManager::SE("SE0");
}

// Leaving the screen is the kitchen's business, so the press is passed on; if start() found no
// CookManager, it has no effect.
void KaihatuMainManager::Btn_kaihatu_Exit() {
    if (CookManager* kitchen = _cookManager.get()) kitchen->Btn_kaihatu_Exit();
}

// Ends the attempt for both results. Develop goes off again because the plates were reset on the
// way, so the next attempt starts with a new choice, and the pick button and the faint rings come
// back for it.
void KaihatuMainManager::ryouri_riset() {
    ToumeiObj.set_active(false);
    _btn_kaihatu_off.set_active(true);
    KaihatuBtn_onoff = false;
    _btn_Zairyou.set_active(true);
    _gazouBtn.set_active(true);
}

// Asks the assistant's box to say a line; without a box nothing happens. A false from Syoki_Set is
// taken as a refusal, which matters for the completion line alone.
void KaihatuMainManager::serifu(int nam) {
    CharManager* box = _charManager.get();
    if (!box) return;
    // The completion follows the success line, which may still be showing.
    if (!box->Syoki_Set(nam, object(), false) && nam == kSerifuKanryou)
        start_routine(serifu_later(nam));
}

engine::Routine KaihatuMainManager::serifu_later(int nam) {
    // A box that no longer exists counts as free. The wait then ends instead of going on for ever,
    // and serifu() returns without a word.
    auto box_free = [this] { return !_charManager || !_charManager->_serihu_Put; };
    co_await engine::until(box_free);
    // Goes through serifu() again, so if another line has taken the box in the meantime, a new
    // wait begins.
    serifu(nam);
}

// ---- the controls ----

KaihatuCanvasManager::KaihatuCanvasManager() {
    answer("Btn_ZairyouSerect", &KaihatuCanvasManager::Btn_ZairyouSerect);
    answer("Btn_ZairyouExit", &KaihatuCanvasManager::Btn_ZairyouExit);
}

void KaihatuCanvasManager::awake() {
    if (ZairyouSerect* plates = _zairyouSerectScprit.get()) plates->Syoki();
    zairyouSerect.set_active(false);
}

void KaihatuCanvasManager::start() {
    // The arrows rest until something is on the plates; Btn_ZairyouExit sets them going.
    play(_btn_left_poyon, false);
    play(_btn_right_poyon, false);
}

void KaihatuCanvasManager::Btn_ZairyouSerect() {
    zairyouSerect.set_active(true);
    if (ZairyouSerect* plates = _zairyouSerectScprit.get()) plates->Open_Set();
    if (Zairyou_Osara* osara = _zairyou_Osara.get()) osara->Zairyou_zahyou_Set();
    // Hidden while the choice is open; Btn_ZairyouExit shows it again.
    _btn_Zairyou.set_active(false);
    AudioManager::SE("SE0");
}

// Closes the choice and sets the controls by whether any plate holds something. If one does, the
// grey cover and the rings go, develop is switched on and the three pulses run; if none does, all
// of this is reversed, so emptying the plates also switches develop off again.
void KaihatuCanvasManager::Btn_ZairyouExit() {
    zairyouSerect.set_active(false);
    AudioManager::SE("SE0");
    const ZairyouSerect* plates = _zairyouSerectScprit.get();
    // Missing plates count as empty ones.
    const bool any = plates && plates->Any();
    _btn_kaihatu_off.set_active(!any);
    // The static flag that Btn_Kaihatu_Start tests; the cover above only shows it.
    KaihatuMainManager::KaihatuBtn_onoff = any;
    _gazouBtn.set_active(!any);
    play(_btn_left_poyon, any);
    play(_btn_right_poyon, any);
    play(_btn_kaihatu_poyon, any);
    _btn_Zairyou.set_active(true);
}

// ---- the banners ----

void Kaihatu_Banner::on_enable() {
    // Fetched each time the banner is enabled and not once in build(), which is why result()
    // creates the label empty.
    if (ui::Text* moji = _moji.get()) moji->text = GameText::Gengo(key_);
}

// ---- the screen ----

namespace {

constexpr uint32_t kCoral = 0xe2887a;
constexpr uint32_t kButter = 0xf6dc8c;

// Where things stand, from the screen's centre.
constexpr Vec2 kShelf{0, 428};
// The same place as the shelf. The memo is created later and so lies over it, until a new dish
// hides the memo.
constexpr Vec2 kMemo{0, 428};
constexpr Vec2 kPlates{0, 236};
constexpr Vec2 kWheel{0, -345};
constexpr float kWheelRadius = 200;  // of the places' centres
// The centre of the place at the top, y = -345 + 200 = -145. The lit spot and the pointer are
// placed by it, and the plates are given it too, so moving the wheel moves them along.
constexpr Vec2 kTop{kWheel.x, kWheel.y + kWheelRadius};

// A big soft shape drawn at half its size and shown stretched.
engine::Sprite half(PanelLook look) {
    // Line width and radius are halved with the size, so the stretched picture keeps its
    // proportions: the disc of 560 with radius 280 is drawn as 280 with radius 140.
    look.width /= 2;
    look.height /= 2;
    look.line_width /= 2;
    look.radius /= 2;
    return PanelSprite(look);
}

// Adds a pulse that swells to the given scale and back, 1.12 being 12 percent larger. It is set up
// switched off and waits for play().
TweenPoyonPoyon& pulse(GameObject& o, float big) {
    auto& p = o.add<TweenPoyonPoyon>();
    p.tween_move = false;
    p.bigScale = big;
    p.speed = 0.5f;
    p.tween_Loop = engine::Loop::pingPong;
    p.tween_Easetype = engine::Ease::easeInOutSine;
    return p;
}

// Makes a button with a caption that shrinks to fit, down to size 16. The text box is 28 narrower
// and 20 lower than the button, so one of 168 by 72 leaves 140 by 52 for the words. The button is
// returned unbound, and the caller says whom it calls.
ui::Button& caption_button(GameObject& parent, std::string name, Vec2 size, Vec2 at, uint32_t fill,
                           uint32_t lip, uint32_t text, const std::string& words, float font) {
    GameObject& o = ui::create(parent, std::move(name), size, at);
    o.add<ui::Image>(PanelSprite({.width = int(size.x),
                                  .height = int(size.y),
                                  .fill = fill,
                                  .line_width = 3.5f,
                                  .radius = 22,
                                  .lip = lip}));
    ui::Text& t = layout::Label(ui::create(o, "Label", {size.x - 28, size.y - 20}, {0, 3}), words,
                                font, text, true);
    t.best_fit = true;
    t.min_size = 16;
    return o.add<ui::Button>();
}

// The cream wall with its tiles above, the wooden bench below.
void workshop(GameObject& root) {
    GameObject& haikei = layout::Stretched(root, "Haikei");
    haikei.add<ui::Image>().color = Color::rgb(palette::Cream);
    const Color grout = Color::rgb(palette::CreamDeep);
    for (int x = -320; x <= 320; x += 80)
        ui::create(haikei, "TileV", {4, 330}, {float(x), 475}).add<ui::Image>().color = grout;
    for (int y = 340; y <= 620; y += 80)
        ui::create(haikei, "TileH", {720, 4}, {0, float(y)}).add<ui::Image>().color = grout;
    // 952 high around -164, the bench reaches from -640 up to 312, where the dark edge is laid
    // over the seam with the wall.
    GameObject& bench = ui::create(haikei, "Sagyoudai", {720, 952}, {0, -164});
    bench.add<ui::Image>().color = Color::rgb(palette::WoodLight);
    // y is counted on the screen here. The seams are children of the bench, whose centre is at
    // -164, so 164 is added: the seam at -560 gets the local y -396.
    for (int y = -560; y <= 240; y += 160) {
        ui::create(bench, "Seam", {720, 3}, {0, float(y) + 164}).add<ui::Image>().color =
            Color::rgb(palette::WoodMid);
    }
    GameObject& edge = ui::create(haikei, "Edge", {720, 14}, {0, 312});
    edge.add<ui::Image>().color = Color::rgb(palette::WoodDark);
    // The sweep covers the wall too, so its own flag is switched back on afterwards. The wall
    // takes the touches that hit nothing else, while tiles, seams and bench take none.
    for (ui::Graphic* g : haikei.get_all_in_children<ui::Graphic>()) g->raycast_target = false;
    haikei.get<ui::Image>()->raycast_target = true;
}

void header(GameObject& root, GameObject& main) {
    GameObject& band = ui::create(root, "Header", {720, 96}, {0, 592});
    band.add<ui::Image>().color = Color::rgb(palette::Caramel);
    layout::Label(ui::create(band, "Title", {400, 80}), Language1::Gengo(30), 40,
                  palette::CreamLight, true);
    // Bound to the root object, which carries KaihatuMainManager, and not to the band the button
    // sits on.
    caption_button(band, "Btn_Kaihatu_Exit", {168, 72}, {262, 0}, palette::CreamLight,
                   palette::WoodLight, palette::Cocoa, Language1::Gengo(2), 28)
        .bind(main, "Btn_kaihatu_Exit");
}

// What wheel() hands back to build() for wiring. The poyon array is indexed by equipment number,
// not by place on the wheel.
struct Wheel {
    Kigu_All* wheel;
    std::array<TweenPoyonPoyon*, KaihatuMainManager::Kigu_Cnt> poyon{};
    TweenPoyonPoyon* left;
    TweenPoyonPoyon* right;
};

Wheel wheel(GameObject& root) {
    Wheel out{};
    // The disc stands still under the turning places: a wooden ring round a cream middle.
    GameObject& disc = ui::create(root, "Kigu_Disc", {560, 560}, kWheel);
    layout::Look(disc, half({.width = 560,
                             .height = 560,
                             .fill = palette::WoodMid,
                             .line = palette::WoodDark,
                             .line_width = 6,
                             .radius = 280}));
    layout::Look(ui::create(disc, "Naka", {300, 300}), half({.width = 300,
                                                             .height = 300,
                                                             .fill = palette::CreamDeep,
                                                             .line = palette::WoodDark,
                                                             .line_width = 5,
                                                             .radius = 150}));
    // The place at the top is lit.
    GameObject& spot = ui::create(root, "Kigu_Spot", {164, 164}, kTop);
    layout::Look(spot, PanelSprite({.width = 164,
                                    .height = 164,
                                    .fill = kButter,
                                    .line = palette::CaramelDeep,
                                    .line_width = 4,
                                    .radius = 82}));

    // What hangs under this object turns with it; the disc, the spot, the pointer and the arrows
    // hang under the screen and stay where they are.
    GameObject& turning = ui::create(root, "Kigu_All", {560, 560}, kWheel);
    Kigu_All& all = turning.add<Kigu_All>();
    const engine::Sprite seat = PanelSprite({.width = 132,
                                             .height = 132,
                                             .fill = palette::CreamLight,
                                             .line = palette::WoodDark,
                                             .line_width = 3.5f,
                                             .radius = 66});
    const engine::Sprite lock = MySpriteSheetManager::Picture("UI", "look");
    for (int p = 0; p < Kigu_All::Cnt; ++p) {
        const auto s = static_cast<size_t>(p);
        // Place p comes to the top when the wheel stands at its angle.
        const float deg = 90.f - static_cast<float>(all._rotation[s]);
        // A place with angle 0 gets 90 degrees and stands at (0, 200), the top. One with angle 90
        // gets 0 degrees and stands at (200, 0), from where a quarter turn anticlockwise brings it
        // to the top.
        const float rad = deg * std::numbers::pi_v<float> / 180.f;
        const Vec2 at{kWheelRadius * std::cos(rad), kWheelRadius * std::sin(rad)};
        GameObject& place = ui::create(turning, "Place" + std::to_string(p), {132, 132}, at);
        place.add<KiguRotation>();
        layout::Look(place, seat);

        // The place p and the equipment number may differ. The objects handed to Kigu_All go by
        // place, while the picture's name and its pulse go by equipment, so the two indexes must
        // not be swapped.
        const int kigu = KaihatuRule::Wheel_Kigu(p);
        const std::string name = "kigu_all_" + std::to_string(kigu);
        GameObject& picture = ui::create(place, "Kigu" + std::to_string(kigu), {118, 118}, {0, 4});
        layout::Picture(picture, "kigu_all", name);
        auto& anime = picture.add<engine::Animator>("Tyouri");
        auto sprite = [](const std::string& n) {
            return MySpriteSheetManager::Picture("kigu_all", n);
        };
        // Clip 0 is the still picture, clip 1 alternates the two working ones.
        anime.add_clip(0, engine::AnimationClip::pose(sprite(name)));
        anime.add_clip(1, engine::AnimationClip::sequence(
                              {sprite(name + "_Tyouri1_0"), sprite(name + "_Tyouri1_1")}, 3));
        out.poyon[static_cast<size_t>(kigu)] = &pulse(picture, 1.12f);
        all._kiguObj[s] = &picture;

        GameObject& look = ui::create(place, "look", {56, 56});
        layout::Look(look, lock).color.a = 0.75f;
        all._rookObj[s] = &look;
    }
    out.wheel = &all;

    // The pointer over the place at the top, and the arrows either side.
    GameObject& pointer = ui::create(root, "Kigu_Pointer", {52, 52}, {kTop.x, kTop.y + 96});
    layout::Picture(pointer, "Kitchen", "Kaihatu_Arrow_R");
    // The arrow pointing right, turned a quarter clockwise, points down at the lit place.
    pointer.transform().local_rotation = -90;
    GameObject& left = ui::create(root, "Btn_Kigu_Left", {84, 84}, {-312, kWheel.y + 190});
    layout::Picture(left, "Kitchen", "Kaihatu_Arrow_L", true);
    // The call goes by name to the object carrying Kigu_All, so this string and the one for the
    // right arrow have to match its own names letter for letter.
    left.add<ui::Button>().bind(turning, "Btn_Left");
    GameObject& right = ui::create(root, "Btn_Kigu_Right", {84, 84}, {312, kWheel.y + 190});
    layout::Picture(right, "Kitchen", "Kaihatu_Arrow_R", true);
    right.add<ui::Button>().bind(turning, "Btn_Rigth");
    all._btn_left = &left;
    all._btn_right = &right;
    out.left = &pulse(left, 1.15f);
    out.right = &pulse(right, 1.15f);
    return out;
}

// A result panel over the screen: the banner across its top, the confetti falling over it.
struct Result {
    // Plain pointers into the object tree, which owns what they point to; build() uses them while
    // it still holds the root.
    GameObject* root;
    GameObject* panel;
    Particle_Fall_Up* particle;
};

// The panel stands high, clear of the assistant, who talks from the lower left.
constexpr Vec2 kPanel{600, 640};
// Centred at 280 with a height of 640, the panel reaches from y = -40 to 600.
constexpr float kPanelY = 280;

// Builds one result panel for either outcome. The op is the method its button calls on main, the
// banner function adds the matching banner type to the ribbon, and the confetti name picks both
// the falling piece and the strength of the fall.
Result result(GameObject& root, std::string name, const std::string& op, GameObject& main,
              Kaihatu_Banner& (*banner)(GameObject&), const char* confetti, uint32_t paper) {
    GameObject& o = layout::Stretched(root, std::move(name));
    // 28 wider than the panel on each side, 656 by 696, and created first so that the panel lies
    // over it.
    ui::create(o, "Shadow", {kPanel.x + 56, kPanel.y + 56}, {0, kPanelY - 8})
        .add<ui::Image>(ShadowSprite(int(kPanel.x) / 2, int(kPanel.y) / 2, 14, 14))
        .raycast_target = false;
    GameObject& panel = ui::create(o, "Panel", kPanel, {0, kPanelY});
    panel.add<ui::Image>(half({.width = int(kPanel.x),
                               .height = int(kPanel.y),
                               .fill = paper,
                               .line_width = 4,
                               .radius = 32}));
    GameObject& ribbon = ui::create(panel, "Banner", {584, 134}, {0, 288});
    layout::Picture(ribbon, "Kitchen", "Kaihatu_Ribbon");
    ui::Text& words = layout::Label(ui::create(ribbon, "Moji", {380, 64}, {0, 10}), "", 40,
                                    palette::CreamLight, true);
    words.best_fit = true;
    words.min_size = 20;
    banner(ribbon)._moji = &words;
    // The object's name and the method's name differ in the case of one letter, so op cannot serve
    // as the name directly.
    caption_button(panel, op == "Btn_kaihatu_Ok" ? "Btn_Kaihatu_Ok" : "Btn_Kaihatu_Ng", {300, 92},
                   {0, -222}, palette::Caramel, palette::CaramelDeep, palette::CreamLight,
                   Language1::Gengo(2), 34)
        .bind(main, op);

    GameObject& fall = ui::create(o, "Particle", {10, 10}, {0, 700});
    auto& particle = fall.add<Particle_Fall_Up>();
    // A template name, which has to be one that install_kaihatu registers.
    particle._obj = confetti;
    particle._sayuuHaba = 340;
    // A shower for a new dish, a short drizzle for a failure.
    const bool shower = std::string_view(confetti) == kKamifubuki;
    particle._syutugenSuu = shower ? 150 : 60;
    particle._syutugenKankaku = shower ? 0.04f : 0.08f;
    particle.mySclaeSmall = 0.6f;
    particle.mySclaeBig = shower ? 1.2f : 1.0f;
    return {&o, &panel, &particle};
}

Kaihatu_Banner& ok_banner(GameObject& o) {
    return o.add<Kaihatu_OK>();
}
Kaihatu_Banner& ng_banner(GameObject& o) {
    return o.add<Kaihatu_NG>();
}

// Creates the screen from back to front, since later siblings lie over earlier ones, and wires the
// references last, when the parts they point to exist. The order of the calls is therefore part of
// the layout.
std::shared_ptr<GameObject> build() {
    std::shared_ptr<GameObject> root = GameObject::make("KaihatuMainManager");
    root->set_tag(KaihatuMainManager::Tag);
    ui::rect_of(*root).stretch();
    auto& main = root->add<KaihatuMainManager>();
    GameObject& screen = layout::Stretched(*root, "KaihatuCanvasManager");
    auto& canvas = screen.add<KaihatuCanvasManager>();

    workshop(screen);
    header(screen, *root);
    RecipeBookAllMangaer& shelf = RecipeBookAll_Put(screen, kShelf);

    // Faint rings where the plates go, while none holds anything.
    GameObject& gazou = ui::create(screen, "GazouBtn", {720, 160}, kPlates);
    const engine::Sprite ring = PanelSprite({.width = 136,
                                             .height = 136,
                                             .fill = palette::WoodMid,
                                             .line = palette::WoodDark,
                                             .line_width = 3,
                                             .radius = 68});
    for (int s = 0; s < KaihatuRule::Sara_Cnt; ++s) {
        // Ring 0 stands at x = -264, ring 1 at -88; at 176 apart and 136 wide, they leave gaps of
        // 40.
        layout::Look(ui::create(gazou, "Aki" + std::to_string(s), {136, 136},
                                {-264 + 176.f * static_cast<float>(s), 0}),
                     ring)
            .color.a = 0.45f;
    }

    ui::Button& pick =
        caption_button(screen, "Btn_Zairyou", {320, 84}, {0, 114}, palette::Caramel,
                       palette::CaramelDeep, palette::CreamLight, Language1::Gengo(32), 32);
    // Bound to the screen object because KaihatuCanvasManager, which sits there, answers this
    // name; the develop button below is bound to the root instead.
    pick.bind(screen, "Btn_ZairyouSerect");
    Help_Target(pick.object(), KaihatuMainManager::Help_Zairyou);

    Wheel w = wheel(screen);

    // The develop button in the wheel's middle, greyed over while it is off.
    GameObject& hub = ui::create(screen, "Btn_Kaihatu", {236, 236}, kWheel);
    hub.add<ui::Image>(PanelSprite({.width = 236,
                                    .height = 236,
                                    .fill = kCoral,
                                    .line_width = 4,
                                    .radius = 118,
                                    .lip = 0xc9454a}));
    hub.add<ui::Button>().bind(*root, "Btn_Kaihatu_Start");
    Help_Target(hub, KaihatuMainManager::Help_Kaihatu);
    ui::Text& hub_label = layout::Label(ui::create(hub, "Label", {196, 80}, {0, 6}),
                                        Language1::Gengo(115), 40, palette::CreamLight, true);
    hub_label.best_fit = true;
    hub_label.min_size = 18;
    // Added after the label, so it greys the words as well as the button, and as a child of the
    // hub it follows the hub's pulse.
    GameObject& off = layout::Stretched(hub, "Btn_Kaihatu_Off");
    layout::Look(
        off, PanelSprite(
                 {.width = 236, .height = 236, .fill = 0xbdb2a6, .line_width = 4, .radius = 118}))
        .color.a = 0.8f;
    TweenPoyonPoyon& hub_pulse = pulse(hub, 1.06f);

    ZairyouSerect& serect = ZairyouSerect_Put(screen, screen);
    Zairyou_Osara& osara = ZairyouOsara_Put(screen, serect, kPlates, kTop);
    RecipeMemoMangaer& memo = RecipeMemo_Put(screen, kMemo);
    RecipeBookMangaer& book = RecipeBook_Put(screen);
    // The shelf was created early, beneath the memo and the book, so its links to the book can be
    // set only here.
    shelf._recipeBook = &book.object();
    shelf._recipeBookMangaer = &book;
    book._recipeMemoMangaer = &memo;

    // Created after the controls and before the result panels: it shuts off the former and leaves
    // the buttons of the latter within reach.
    GameObject& blocker = layout::Stretched(screen, "ToumeiObj");
    blocker.add<ui::InputBlocker>();

    const Result ok = result(screen, "Kaihatu_Ok", "Btn_kaihatu_Ok", *root, ok_banner, kKamifubuki,
                             palette::CreamLight);
    GameObject& dish_plate = ui::create(*ok.panel, "Osara", {264, 264}, {0, 96});
    layout::Look(dish_plate, half({.width = 264,
                                   .height = 264,
                                   .fill = palette::Cream,
                                   .line = palette::CreamDeep,
                                   .line_width = 8,
                                   .radius = 132}));
    GameObject& dish = ui::create(*ok.panel, "Ryouri", {232, 232}, {0, 96});
    // Starts without a picture; Recipi_Chk puts in the dish, and fills the empty name below in the
    // same way.
    main._ryouri_Img = &layout::Look(dish, {});
    ui::Text& dish_name = layout::Label(ui::create(*ok.panel, "Recipi_Name", {540, 64}, {0, -92}),
                                        "", 40, palette::Cocoa, true);
    dish_name.best_fit = true;
    dish_name.min_size = 20;
    main._recipi_Name = &dish_name;

    const Result ng =
        result(screen, "Kaihatu_Ng", "Btn_kaihatu_Ng", *root, ng_banner, kAme, palette::CreamDeep);
    // Found by the name result() gives the ribbon; the tint sets the failure's banner apart from
    // the other one.
    ng.panel->find("Banner")->get<ui::Image>()->color = Color::rgb(0xb7b2c8);
    GameObject& cloche = ui::create(*ng.panel, "Ryouri", {232, 232}, {0, 40});
    layout::Picture(cloche, "UI", "ryouri_Off").color.a = 0.7f;

    // The blackout between the equipment at work and the result, over everything.
    GameObject& anten = layout::Stretched(screen, "Anten");
    auto& dark = anten.add<ui::Image>();
    // Even when fully transparent, this image covers the whole screen, so it must not catch
    // touches or nothing beneath could be pressed.
    dark.raycast_target = false;
    auto& fade = anten.add<FadeScript>();
    // The root carries KaihatuMainManager, which answers FadeScript_In_end.
    fade._obj = root.get();
    fade._color = Color::rgb(0x2a1d14, 0);
    // Takes over the fade's colour with its alpha of 0, so the screen opens undimmed.
    dark.color = fade._color;

    main._zairyouSerect = &serect;
    main._kigu_All = w.wheel;
    main._zairyou_Osara = &osara;
    main.ToumeiObj = &blocker;
    main._zairyouController = serect._zairyouItemTableViewController;
    main._kaihatu_Ok = ok.root;
    main._kaihatu_Ng = ng.root;
    main._btn_kaihatu_poyon = &hub_pulse;
    // Both arrays are indexed by equipment number, which is what Recipi_Chk and Zairyou_Move_End
    // look up.
    for (size_t k = 0; k < w.poyon.size(); ++k) main._kigu_poyon[k] = w.poyon[k];
    main._btn_kaihatu_off = &off;
    main._fadeScript = &fade;
    main._particle_ok = ok.particle;
    main._particle_ng = ng.particle;
    main._btn_Zairyou = &pick.object();
    main._gazouBtn = &gazou;
    main._recipeBookAllMangaer = &shelf;
    main._recipeMemo = &memo;
    main._btn_left_poyon = w.left;
    main._btn_right_poyon = w.right;

    // Both components hold the same cover, pick button, rings and pulses: this one switches them
    // when the choice opens or closes, the other one around an attempt.
    canvas.zairyouSerect = &serect.object();
    canvas._zairyouSerectScprit = &serect;
    canvas._zairyou_Osara = &osara;
    canvas._btn_kaihatu_poyon = &hub_pulse;
    canvas._btn_kaihatu_off = &off;
    canvas._btn_Zairyou = &pick.object();
    canvas._gazouBtn = &gazou;
    canvas._btn_left_poyon = w.left;
    canvas._btn_right_poyon = w.right;

    // Each move needs to know the manager it reports to, since Zairyou_Move_End goes on only when
    // the full count has arrived.
    for (const engine::Ref<Zairyou_Move>& move : osara.Zairyou_Move)
        move->_kaihatuMainManager = &main;
    return root;
}

// A piece of confetti: a strip of paper that sways as it falls, in one of the palette's colours.
std::shared_ptr<GameObject> confetti(bool ok) {
    std::shared_ptr<GameObject> o = GameObject::make(ok ? kKamifubuki : kAme);
    ui::rect_of(*o).set_size(ok ? Vec2{16, 26} : Vec2{16, 22});
    o->add<ui::Image>().raycast_target = false;
    auto& pick = o->add<SpriteRandom>();
    // One sprite is made per colour, six bright ones for a new dish and three greys for a failure,
    // and SpriteRandom has them to choose from.
    const std::vector<uint32_t> colours =
        ok ? std::vector<uint32_t>{kCoral, kButter, 0xa8d8c0, 0xa9cbe8, 0xf4b6c2, 0xc9b3dd}
           : std::vector<uint32_t>{0xa9b4c2, 0x8f9cad, 0xc5ccd6};
    for (uint32_t c : colours) {
        pick._objSprite.push_back(
            ok ? PanelSprite({.width = 16, .height = 26, .fill = c, .line_width = 2, .radius = 4})
               : PanelSprite({.width = 16, .height = 22, .fill = c, .line_width = 2, .radius = 8}));
    }
    auto& fall = o->add<YuraYuraUpDown>();
    // The failure's pieces drop faster and hardly sway: 420 against 280 downwards, with a width of
    // 6 against 30.
    fall._up = false;
    fall.habaHeight = 1500;
    fall.habaWidth = ok ? 30 : 6;
    fall._speedY = ok ? 280 : 420;
    fall._speedX = ok ? 60 : 10;
    fall._rundom = true;
    fall._rundom_haba = ok ? 30 : 4;
    o->add<Partcle_destroy>();
    // Made hidden; the effect places it and then shows it.
    o->set_active(false);
    return o;
}

}  // namespace

// Registers functions that build, not finished objects. It has to run before the kitchen asks for
// the screen and before a result panel lets its confetti fall, as both are looked up by template
// name.
void install_kaihatu(engine::Engine& eng) {
    eng.register_template(std::string(CookManager::Kaihatu_Template),
                          [](engine::Engine&) { return build(); });
    eng.register_template(kKamifubuki, [](engine::Engine&) { return confetti(true); });
    eng.register_template(kAme, [](engine::Engine&) { return confetti(false); });
}

}  // namespace whisk
