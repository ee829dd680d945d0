/*
 * Plays the opening or the ending story, chosen by DateManager::Story_Move, as a chain of speech
 * lines. start sets background and music and, half a second later, the first line; each
 * CharSerifu_End then moves _ugoki on and asks for the next line, until story_end saves and starts
 * the closing fade. Story_Put builds the objects and wires them together.
 */
#include "game/shell/GameMangaer.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

void music(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->PlayBGM(name);
    }
}

}  // namespace

GameMangaer::GameMangaer(std::array<engine::ObjectRef, 2> haikei) : _haikei(std::move(haikei)) {
    answer("CharSerifu_End", &GameMangaer::CharSerifu_End);
}

void GameMangaer::start() {
    _fadeIN_Obj.set_active(false);
    switch (DateManager::Story_Move) {
        case 0:
            _haikei[0].set_active(true);
            _haikei[1].set_active(false);
            music("BGM4");
            invoke(0.5f, [this] { opning_start(); });
            break;
        case 1:
            _haikei[0].set_active(false);
            _haikei[1].set_active(true);
            music("BGM0");
            invoke(0.5f, [this] { ending_start(); });
            break;
        // Any other value starts no story and leaves only the cover hidden.
        default:
            break;
    }
}

void GameMangaer::opning_start() {
    serifu(0);
    _ugoki = 1;
}

void GameMangaer::ending_start() {
    serifu(91);
    _ugoki = 12;
}

void GameMangaer::CharSerifu_End() {
    if (_ugoki >= 1 && _ugoki <= 7) {
        serifu(_ugoki);
        ++_ugoki;
    } else if (_ugoki == 8) {
        story_end(0);
    } else if (_ugoki >= 12 && _ugoki <= 18) {
        serifu(_ugoki + 80);
        ++_ugoki;
    } else if (_ugoki == 19) {
        story_end(1);
    }
}

void GameMangaer::serifu(int nam) {
    if (!_charManager) return;
    // A refused line is not lost: it is tried again once the box is free.
    if (!_charManager->Syoki_Set(nam, object(), true)) start_routine(serifu_later(nam));
}

engine::Routine GameMangaer::serifu_later(int nam) {
    // A box that has gone also ends the wait; serifu then returns without speaking.
    auto box_free = [this] { return !_charManager || !_charManager->_serihu_Put; };
    co_await engine::until(box_free);
    serifu(nam);
}

void GameMangaer::story_end(int story) {
    // An index outside the array marks nothing, but the save and the fade still follow.
    if (story >= 0 && static_cast<size_t>(story) < DateManager::Story.size()) {
        DateManager::Story[static_cast<size_t>(story)] = 1;
    }
    // Saved at once, so that leaving during the fade or later never plays this story again.
    DateManager::DateSaveAll();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    _fadeIN_Obj.set_active(true);
    if (_fadeIN) _fadeIN->FadeIn();
}

void Story_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    namespace ui = engine::ui;
    using engine::GameObject;
    auto& canvas = ui::create_canvas(eng, "StoryCanvas", -10).object();
    std::array<engine::ObjectRef, 2> haikei;
    for (int i = 0; i < 2; ++i) {
        GameObject& o = layout::Stretched(canvas, "Haikei" + std::to_string(i));
        layout::Picture(o, "Story", "Story_Haikei_" + std::to_string(i));
        // Both start hidden; start shows the one that fits the story.
        o.set_active(false);
        haikei[static_cast<size_t>(i)] = o.ref();
    }
    CharManager& box = CharBox_Put(eng);
    // The cover that ends the story: it darkens the screen, shows the paws and goes to the game.
    auto& cover_canvas = ui::create_canvas(eng, "FadeCanvas", 100).object();
    GameObject& cover = layout::Stretched(cover_canvas, "FadeIN");
    // Fully transparent at first, so that the fade begins from the visible scene.
    cover.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0);
    auto& fade = cover.add<FadeIN>();
    fade._color = engine::Color::rgb(palette::Cocoa);
    fade._nam = 1;
    GameObject& loading = layout::Loading_Paws(cover, {0, -556});
    loading.set_active(false);
    fade._load = loading.ref();

    auto& story = eng.create("GameMangaer").add<GameMangaer>(haikei);
    story._charManager = &box;
    story._fadeIN_Obj = cover.ref();
    story._fadeIN = &fade;
}

}  // namespace whisk
