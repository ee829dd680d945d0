/*
 * Runs one conversation at a time in a dialogue box made of a portrait, a board and a name plate.
 * Syoki_Set accepts a script by number, slides the pieces in, hands the lines to the
 * TextController and has the first one started after _speed seconds. Btn_Exit slides them out, and
 * after the same delay unvisible hides them and sends CharSerifu_End to the caller. _serihu_Put
 * marks the box as busy from acceptance until unvisible, and _boodOut says whether the board stays
 * out between conversations. CharBox_Put builds the objects and sets the links these methods use.
 */
#include "game/guide/CharManager.hpp"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language2.hpp"
#include "game/guide/TextController.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/SpriteSources.hpp"
#include "game/ui/TweenBasic.hpp"

namespace whisk {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// From where the object stands, so a slide cut short turns back without a jump.
void slide(engine::Component& owner, const engine::ObjectRef& o, engine::Vec3 to, float seconds) {
    // Narration has no portrait, so an empty reference is normal here and spares the callers a
    // check.
    if (!o) return;
    engine::tweens(owner.engine())
        .move_local_to(*o.get(), to, {.duration = seconds, .ease = engine::Ease::easeOutQuad});
}

}  // namespace

// Gives the index into _char, or -1 for a speaker without a portrait. Speakers 1 and 2 share a
// set: variant 0 draws one at random, 5 to 10 are the index itself and anything else falls back to
// 0, so (1, 7) gives 7 and (2, 3) gives 0. The other speakers ignore the variant.
int CharManager::Char_Serect(int speaker, int variant, engine::Random& random) {
    switch (speaker) {
        case 1:
        case 2:
            if (variant == 0) return random.range(0, 3);
            if (variant >= 5 && variant <= 10) return variant;
            return 0;
        case 3:
            return 11;
        case 4:
            return 12;
        case 5:
            return 13;
        case 6:
        case 7:
        case 11:
            return Kuroneko;
        default:
            return -1;
    }
}

bool CharManager::Syoki_Set(int nam, engine::GameObject& caller, bool bood) {
    if (_serihu_Put) {
        // The request is dropped but its wish for the board is kept, so the conversation now
        // running leaves the board out, or takes it away, as the latest caller asked.
        _boodOut = bood;
        return request(nam, false);
    }
    if (nam < 0 || static_cast<size_t>(nam) >= DateLoad::Char_All.size()) {
        engine::log("dialogue script ", nam, " does not exist");
        return request(nam, false);
    }
    _serihu_Put = true;
    _bood.set_active(true);
    _callObj = caller.ref();
    name_put("");
    _charCanvas.set_active(true);
    _charSet = nam;
    // A script is the speaker, the variant, then one text number for each line, so it needs at
    // least two entries. {4, 0, 62} is speaker 4 with portrait 12 and a single line.
    const std::span<const int> script = DateLoad::Char_All[static_cast<size_t>(nam)];

    const int n = Char_Serect(script[0], script[1], engine().random());
    _charObj = n >= 0 ? _char[static_cast<size_t>(n)] : nullptr;
    _kuroneko = n == Kuroneko;
    _kutiAnimator = nullptr;
    if (GameObject* portrait = _charObj.get()) {
        portrait->set_active(true);
        // The Kuroneko portrait is built without a "Kuti" object, so its animator stays null and
        // the mouth calls do nothing.
        if (!_kuroneko) {
            if (GameObject* kuti = portrait->find("Kao/Kuti")) {
                _kutiAnimator = kuti->get<engine::Animator>();
            }
        }
        Char_toji();
        char_in();
    }
    // _boodOut still holds the wish of the conversation before: true means that the board is
    // already standing and must not slide in again. This call's own wish is stored only at the end
    // for that reason.
    if (!_boodOut) bood_in();

    name_put(Language2::Gengo(script[0]));
    std::vector<std::string> lines;
    for (size_t i = 2; i < script.size(); ++i) {
        lines.push_back(Language2::Gengo(script[i]));
        // A cat's miaow comes with its own sound.
        if (script[i] == 62 || script[i] == 79) {
            // Played while the lines are collected, at the start of the conversation and not when
            // the line itself appears.
            AudioManager::SE("SE11");
        }
    }
    if (_textController) _textController->Syoki_Set(std::move(lines));
    // The slides last _speed seconds too, so the typing begins when portrait and board have
    // arrived.
    invoke(_speed, [this] { serifu_start(); });
    _boodOut = bood;
    return request(nam, true);
}

// Logs accepted and refused requests alike, and hands the flag back so that Syoki_Set can log and
// return in one statement.
bool CharManager::request(int nam, bool taken) {
    requests_.push_back({nam, taken});
    return taken;
}

std::vector<CharManager::Request> CharManager::Take_Requests() {
    // Empties the log as it is read, so each request is reported once.
    return std::exchange(requests_, {});
}

void CharManager::serifu_start() {
    if (_textController) _textController->SetNextLine();
}

// The box stays busy during the slide out, and a Syoki_Set in that time is refused. The board
// slides only if it is not to stay for the next conversation.
void CharManager::Btn_Exit() {
    char_out();
    if (!_boodOut) bood_out();
    invoke(_speed, [this] { unvisible(); });
}

void CharManager::unvisible() {
    _serihu_Put = false;
    _charObj.set_active(false);
    _charObj = nullptr;
    _kutiAnimator = nullptr;
    _charCanvas.set_active(false);
    if (!_boodOut) _bood.set_active(false);
    // Hidden first, so that the caller may ask for its next conversation at once.
    const engine::ObjectRef caller = std::exchange(_callObj, nullptr);
    // Sent last and through a local copy: a Syoki_Set made from inside the message sets _callObj
    // and shows the box again, and nothing after it undoes that.
    if (caller) caller->send("CharSerifu_End");
}

// Takes away a board that was left out between conversations. It does nothing during a
// conversation, whose own end deals with the board.
void CharManager::Bood_Release() {
    if (_serihu_Put || !_boodOut) return;
    _boodOut = false;
    if (!_bood || !_bood->active_self()) return;
    bood_out();
    invoke(_speed, [this] {
        // Checked again because a new conversation may have begun during the slide; hiding the
        // board then would blank it.
        if (!_serihu_Put && !_boodOut) _bood.set_active(false);
    });
}

void CharManager::char_in() {
    // Puts the portrait at the start of its path first, since it may still stand where an earlier
    // slide left it. char_out has no such step and leaves from wherever the portrait is.
    if (_charObj) _charObj->transform().local_position = path0;
    slide(*this, _charObj, path1, _speed);
}

void CharManager::char_out() {
    slide(*this, _charObj, path0, _speed);
}

void CharManager::bood_in() {
    if (_bood) _bood->transform().local_position = path2;
    slide(*this, _bood, path3, _speed);
}

void CharManager::bood_out() {
    slide(*this, _bood, path2, _speed);
}

void CharManager::Char_kuti() {
    // Ugoki chooses between the two clips made in portrait(): 1 alternates the open and closed
    // mouth, 0 holds it closed.
    if (_kutiAnimator) _kutiAnimator->set_integer("Ugoki", 1);
}

void CharManager::Char_toji() {
    if (_kutiAnimator) _kutiAnimator->set_integer("Ugoki", 0);
}

void CharManager::name_put(const std::string& name) {
    if (_nameText) _nameText->text = name;
    // Narration has no speaker: no empty plate over the board.
    if (_nameBood) _nameBood->set_enabled(!name.empty());
}

// ---- the box ----

namespace {

using layout::Stretched;

// The numbers are those Char_Serect returns; 0 to 10 share the default sheet.
const char* portrait_sheet(int n) {
    switch (n) {
        case 11:
            return "Char_Honya";
        case 12:
            return "Char_Interia";
        case 13:
            return "Char_Denki";
        case CharManager::Kuroneko:
            return "Char_Kuroneko";
        default:
            return "Char_Josyu";
    }
}

// A bust whose face ("Kao") carries the mouth ("Kuti"): closed at Ugoki 0, talking at 1. The
// mouth is a small piece over the bust, where the drawing has it.
GameObject& portrait(GameObject& layer, int n) {
    const std::string sheet = portrait_sheet(n);
    // The digit added to this name picks the picture: for portrait 5, "Char_5_Kuti0" is the bust,
    // and endings 1 and 2 are the mouth pieces, 2 being the closed one.
    const std::string sprite = "Char_" + std::to_string(n) + "_Kuti";
    GameObject& o = ui::create(layer, "Char" + std::to_string(n), {360, 480});
    GameObject& kao = Stretched(o, "Kao");
    kao.add<ui::Image>(MySpriteSheetManager::Picture(sheet, sprite + "0")).raycast_target = false;
    if (n != CharManager::Kuroneko) {
        const PortraitMouth& m = Portrait_Mouth;
        // Portrait_Mouth measures from the top left corner with y down, while the object is placed
        // by its centre from the middle with y up. 180 and 240 are half the 360 by 480 portrait
        // and must change with it. A 40 by 20 mouth at (160, 200) would land at (0, 30).
        GameObject& kuti =
            ui::create(kao, "Kuti", {m.w, m.h}, {m.x + m.w / 2 - 180, 240 - (m.y + m.h / 2)});
        const engine::Sprite closed = MySpriteSheetManager::Picture(sheet, sprite + "2");
        kuti.add<ui::Image>(closed).raycast_target = false;
        auto& mouth = kuti.add<engine::Animator>("Ugoki");
        mouth.add_clip(0, engine::AnimationClip::pose(closed));
        mouth.add_clip(1, engine::AnimationClip::sequence(
                              {MySpriteSheetManager::Picture(sheet, sprite + "1"), closed}, 8));
    }
    o.set_active(false);
    return o;
}

}  // namespace

CharManager& CharBox_Put(engine::Engine& eng, int sort_order) {
    GameObject& root = ui::create_canvas(eng, "CharManager", sort_order).object();
    CharManager& box = root.add<CharManager>();
    // The bust stands on the left with its lower edge behind the board, which sits at the
    // bottom of the screen just above the advert banner; both come from off the screen.
    box.path0 = {-730, -58, 0};
    // At rest the bust, 480 high, reaches down to -58 - 240 = -298, and the board, 250 high,
    // reaches up to -388 + 125 = -263, so 35 units overlap. Moving either one alone can open a
    // gap.
    box.path1 = {-170, -58, 0};
    box.path2 = {0, -788, 0};
    box.path3 = {0, -388, 0};

    GameObject& layer = Stretched(root, "CharCanvas");
    for (int n = 0; n < CharManager::Char_Max; ++n) {
        // Portrait n must sit at place n, because Syoki_Set uses the result of Char_Serect as the
        // index. All are built now and kept hidden, so a conversation only switches one on.
        box._char[static_cast<size_t>(n)] = portrait(layer, n).ref();
    }
    layer.set_active(false);
    box._charCanvas = layer.ref();

    GameObject& bood = ui::create(root, "Bood", {700, 250}, box.path3.xy());
    bood.add<ui::Image>(MySpriteSheetManager::Picture("Bood", "Bood"));
    auto& tap = bood.add<ui::Button>();
    tap.pressed_color = {0.95f, 0.93f, 0.9f, 1};
    // Bound to the board object, which carries the TextController, and not to the root where
    // CharManager sits.
    tap.bind(bood, "Btn_Put");
    auto& typing = bood.add<TextController>();
    box._bood = bood.ref();
    box._textController = &typing;
    typing._charManager = &box;

    GameObject& serifu = ui::create(bood, "SerifuText", {600, 156}, {0, -10});
    auto& line = layout::Label(serifu, "", 30, palette::Cocoa);
    line.h_align = engine::HAlign::Left;
    line.v_align = engine::VAlign::Top;
    line.line_spacing = 1.1f;
    // A line of four rows still fits the board, a little smaller.
    line.best_fit = true;
    line.min_size = 22;
    typing.uiText = &line;

    GameObject& plate = ui::create(bood, "Bood_Name", {260, 68}, {-196, 124});
    auto& plate_image = plate.add<ui::Image>(MySpriteSheetManager::Picture("Bood", "Bood_Name"));
    plate_image.raycast_target = false;
    // name_put switches only this image on and off; the text over it is emptied separately.
    box._nameBood = &plate_image;
    auto& name = layout::Label(ui::create(plate, "NameText", {236, 60}, {0, -2}), "", 30,
                               palette::CreamLight, true);
    box._nameText = &name;

    GameObject& next = ui::create(bood, "Bood_Next", {44, 36}, {252, -72});
    next.add<ui::Image>(MySpriteSheetManager::Picture("Bood", "Bood_Next")).raycast_target = false;
    auto& bob = next.add<TweenUpDown>();
    bob.haba_UpDown = 10;
    bob.speed = 1;
    bob.tween_Loop = engine::Loop::loop;
    // This mark and the close button start hidden and are handed to the TextController.
    next.set_active(false);
    typing._nextImage = next.ref();

    // The close mark is a button too: a tap there is a tap on the board.
    GameObject& close = ui::create(bood, "BtnExit", {60, 60}, {284, 70});
    layout::Label(close, "×", 40, palette::Cocoa, true).raycast_target = true;
    close.add<ui::Button>().bind(bood, "Btn_Put");
    close.set_active(false);
    typing._btnExit = close.ref();

    // Built at its resting place but hidden: Syoki_Set activates it, and bood_in moves it to path2
    // before sliding it up.
    bood.set_active(false);
    return box;
}

}  // namespace whisk
