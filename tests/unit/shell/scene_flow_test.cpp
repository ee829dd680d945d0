/*
 * Plays the game from scene to scene through shell_test::Game and checks what follows from a
 * start, a button, a stored value or a screen number. A test builds a game, on an empty store or
 * on one from saved(), loads a scene, steps frames or seconds, and then reads the scene name, the
 * objects, the sounds and the flushed store. DateManager's fields are static, so a test that sets
 * one does so after building its game and before loading the scene that reads it. Sounds and log
 * lines are emptied by reading them, so some calls serve only to discard what came before.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/shell/FadeManager.hpp"
#include "game/shell/TitleManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteSheets.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::DateManager;

// Stands in for the advert service and notes what it was asked, in order.
class AdProbe : public engine::Component {
  public:
    // Holds one list for both operations, with the banner's number added to its entry, so that a
    // single comparison covers names, order and argument.
    std::vector<std::string> calls;
    AdProbe() {
        // The operations are matched by these strings; under any other spelling the logo's
        // requests would not reach the probe and its list would stay empty.
        answer("RequestAndLoadRewardedAd", &AdProbe::Request);
        answer("Banner_Show", &AdProbe::Banner);
    }
    void Request() { calls.push_back("RequestAndLoadRewardedAd"); }
    void Banner(int nam) { calls.push_back("Banner_Show " + std::to_string(nam)); }
};

// Makes the store that an earlier run would have left, for tests that must not begin as a first
// run. The caller owns it and hands it over to the game.
std::unique_ptr<engine::MemoryStore> saved(
    std::initializer_list<std::pair<const char*, int>> ints) {
    auto store = std::make_unique<engine::MemoryStore>();
    for (const auto& [key, value] : ints) store->set_int(key, value);
    // Flushing makes the values count as already written when the game starts, not as changes
    // still pending.
    store->flush();
    return store;
}

TEST(SceneFlow, FirstRunGoesFromTheLogoThroughTheTitleToTheOpening) {
    shell_test::Game game;
    game.eng().load_scene_now(whisk::kLogoScene);
    ASSERT_TRUE(game.until([&] { return game.scene() == "Title"; }, 5));
    game.frames(1);
    game.eng().find("TitleManager")->send("BtnStart");
    ASSERT_TRUE(game.until([&] { return game.scene() == "Story"; }, 3));
    // A move of 0 selects the opening, which is why the Haikei0 background and BGM4 are expected
    // below.
    EXPECT_EQ(DateManager::Story_Move, 0);
    game.frames(1);
    EXPECT_TRUE(game.eng().find("Haikei0"));
    EXPECT_FALSE(game.eng().find("Haikei1"));
    const auto sounds = game.sounds();
    ASSERT_FALSE(sounds.empty());
    // The logo and the title may have made sounds of their own on the way, so only the last one is
    // compared.
    EXPECT_EQ(sounds.back(), "play BGM4 loop");
}

TEST(SceneFlow, ALaterRunGoesToTheGameAndLeavesTheStoryMoveAlone) {
    shell_test::Game game(saved({{"flg", 1}, {"story0", 1}}));
    game.start_from_title();
    EXPECT_EQ(game.scene(), "Game");
    // -1 is the move for which the story scene plays no music, so it also shows that no story was
    // chosen on this route.
    EXPECT_EQ(DateManager::Story_Move, -1);
}

TEST(SceneFlow, TheStartButtonWorksOncePerVisit) {
    // The stored count of 3 lets the end of the test tell one start from several: three presses
    // must bring it to 4, not 6.
    shell_test::Game game(saved({{"flg", 1}, {"story0", 1}, {"reviewCnt", 3}}));
    game.eng().load_scene_now("Title");
    game.frames(1);
    auto* title = game.eng().find("TitleManager");
    title->send("BtnStart");
    // No frame has run since the press, so the indicator must be created by the operation itself.
    EXPECT_TRUE(game.eng().find("Loading"));
    // One repeat comes within the same frame and another a frame later, since a press could slip
    // in at either moment before the scene changes.
    title->send("BtnStart");
    game.frames(1);
    title->send("BtnStart");
    ASSERT_TRUE(game.until([&] { return game.scene() == "Game"; }, 3));
    EXPECT_EQ(DateManager::ReviewCnt, 4);  // one start counted
}

TEST(SceneFlow, TheTitleWaitsForTheStateWithItsIndicatorShown) {
    shell_test::Game game;
    game.eng().load_scene_now("Title");
    game.frames(1);
    EXPECT_FALSE(game.eng().find("Loading"));
    game.eng().find("TitleManager")->send("BtnStart");
    // After 0.4 s the state is still not loaded, so the title must hold its place instead of
    // moving on.
    game.seconds(0.4f);
    EXPECT_FALSE(DateManager::LoadCheck);
    EXPECT_EQ(game.scene(), "Title");
    EXPECT_TRUE(game.eng().find("Loading"));
}

// Called in code, a number outside 1-4 loads nothing and only stops the sound; by name (a button,
// a script) it is refused and changes nothing.
TEST(SceneFlow, AScreenNumberOutsideOneToFourOnlyStopsTheSound) {
    // The values lie just below the range, just above it, and below zero.
    for (int stg : {0, 5, -1}) {
        shell_test::Game game(saved({{"flg", 1}, {"story0", 1}, {"snd", 1}}));
        game.start_from_title();
        whisk::AudioManager::Instance()->PlayBGM("BGM2");
        // Discards the start of BGM2 and whatever came earlier, so that the stop is the only sound
        // left to compare.
        game.sounds();
        DateManager::Live()->ScreenChange(stg);
        game.frames(2);
        EXPECT_EQ(game.scene(), "Game") << stg;
        EXPECT_EQ(game.sounds(), (std::vector<std::string>{"stop BGM2"})) << stg;

        whisk::AudioManager::Instance()->PlayBGM("BGM2");
        game.sounds();
        // Empties the log, so that the one line counted below is the refusal.
        engine::take_log_lines();
        game.eng().find("RootManager")->send("ScreenChange", stg);
        game.frames(2);
        EXPECT_EQ(game.scene(), "Game") << stg;
        EXPECT_TRUE(game.sounds().empty()) << stg;
        EXPECT_EQ(engine::take_log_lines().size(), 1u) << stg;
    }
    shell_test::Game game(saved({{"flg", 1}, {"story0", 1}}));
    game.start_from_title();
    const std::pair<int, const char*> scenes[] = {
        {1, "Title"}, {3, "Story"}, {4, "Game"}, {2, "Game"}};
    // Each send starts from the scene reached by the one before, so RootManager is looked up again
    // every time and has to be present there.
    for (const auto& [stg, name] : scenes) {
        game.eng().find("RootManager")->send("ScreenChange", stg);
        game.frames(2);
        EXPECT_EQ(game.scene(), name) << stg;  // 4 passes through "Loding2"
    }
}

TEST(SceneFlow, TheLogoAsksTheAdvertServiceWhenThereIsOneAndGoesOnWithout) {
    for (bool with_ads : {false, true}) {
        shell_test::Game game;
        game.eng().load_scene_now(whisk::kLogoScene);
        // The scene's own service goes, so that the logo meets the probe or nothing.
        game.eng().find("AdMobManager")->destroy();
        // Stays null in the run without adverts, where only the arrival at the title is checked.
        // Otherwise it is read after the logo's scene has gone, which works because its object
        // outlives scene loads.
        AdProbe* ads = nullptr;
        if (with_ads) {
            auto& o = game.eng().create("AdMobManager");
            // With both the name and the tag of the real service, the probe is found by either
            // kind of look-up.
            o.set_tag("AdMobManager");
            o.dont_destroy_on_load();  // as the service itself does
            ads = &o.add<AdProbe>();
        }
        game.seconds(1.9f);
        EXPECT_EQ(game.scene(), whisk::kLogoScene);  // the logo is still showing
        ASSERT_TRUE(game.until([&] { return game.scene() == "Title"; }, 1)) << with_ads;
        if (ads) {
            EXPECT_EQ(ads->calls,
                      (std::vector<std::string>{"RequestAndLoadRewardedAd", "Banner_Show 0"}));
        }
    }
}

TEST(SceneFlow, TheFirstStartChoosesTheLanguageFromTheDeviceBeforeTheTitle) {
    shell_test::Game game;
    game.eng().device().set_language("zh-Hant-TW");
    // Turned on first, so that finding it off afterwards proves the logo scene did it. The log
    // lines are still collected while output is off.
    engine::set_log_output(true);
    game.eng().load_scene_now(whisk::kLogoScene);
    game.frames(1);
    EXPECT_FALSE(engine::log_output());
    EXPECT_EQ(DateManager::Word, 3);
    // Read from the flushed values: the choice and the mark that it was made must both be written
    // within the first frame, or a player who quits here would be asked of the device again.
    EXPECT_EQ(game.store().flushed().at("My_Word"), engine::StoreValue(3));
    EXPECT_EQ(game.store().flushed().at("My_Word_Syokai"), engine::StoreValue(1));
    EXPECT_EQ(engine::take_log_lines(), (std::vector<std::string>{"初回言語設定"}));

    // Later starts keep the stored choice, whatever the device says.
    shell_test::Game later(game.store().restarted());
    // The device now reports another language, so an unchanged Word and an empty log show that the
    // first-start choice was not made again.
    later.eng().device().set_language("ko-KR");
    later.eng().load_scene_now(whisk::kLogoScene);
    later.frames(1);
    EXPECT_EQ(DateManager::Word, 3);
    EXPECT_TRUE(engine::take_log_lines().empty());
}

TEST(SceneFlow, JapaneseOnlyTitleElementsGoInOtherLanguages) {
    for (int word : {0, 1, 4}) {
        shell_test::Game game;
        DateManager::Word = word;
        game.eng().load_scene_now("Title");
        // Added by hand after the load; the frame that follows gives the component its chance to
        // remove its object.
        game.eng().create("Title_Chk").add<whisk::Title_Chk>();
        game.frames(1);
        EXPECT_EQ(game.eng().find("Title_Chk") != nullptr, word == 0) << word;
    }
}

TEST(SceneFlow, TheSoundSwitchShowsTheStoredSettingAndWritesAChangeAtOnce) {
    // With the sheets built, the switch's two looks are two different pictures.
    whisk::SpriteSheets sheets;
    // The cache is given the address of a local object, so it must be cleared again before this
    // test ends.
    whisk::MySpriteSheetManager::Use_Sheets(&sheets);
    auto shows = [](engine::GameObject* sound, const char* name) {
        const engine::Sprite& shown = sound->find("Mark")->get<engine::ui::Image>()->sprite();
        const engine::Sprite look = whisk::MySpriteSheetManager::Picture("UI", name);
        // Without the check on look, a missing picture would equal an empty image and the
        // comparison would pass for nothing.
        return look && shown.texture == look.texture && shown.rect == look.rect;
    };
    shell_test::Game game(saved({{"snd", 0}}));
    game.eng().load_scene_now("Title");
    game.frames(1);
    auto* sound = game.eng().find("BtnSnd");
    auto* toggle = sound->get<engine::ui::Toggle>();
    EXPECT_FALSE(toggle->is_on());
    EXPECT_TRUE(shows(sound, "Snd_Off"));

    // No frame runs between a tap and its checks, so the setting, the flushed store and the
    // picture must all change inside the toggle's own call.
    toggle->set_is_on(true);  // the player's taps
    EXPECT_EQ(DateManager::Snd, 1);
    EXPECT_EQ(game.store().flushed().at("snd"), engine::StoreValue(1));
    EXPECT_TRUE(shows(sound, "Snd_On"));
    toggle->set_is_on(false);
    EXPECT_EQ(game.store().flushed().at("snd"), engine::StoreValue(0));
    EXPECT_TRUE(shows(sound, "Snd_Off"));
    whisk::MySpriteSheetManager::Use_Sheets(nullptr);

    // Killed on the title before any state existed: the next start creates the first-run state
    // and keeps the player's setting.
    shell_test::Game later(game.store().restarted());
    later.start_from_title();
    EXPECT_EQ(DateManager::Snd, 0);
    EXPECT_EQ(later.store().flushed().at("snd"), engine::StoreValue(0));
}

TEST(SceneFlow, TheTitlesRibbonCarriesTheTaglineInThePlayersLanguage) {
    for (int word : {0, 1, 4}) {
        shell_test::Game game;
        DateManager::Word = word;
        game.eng().load_scene_now("Title");
        game.frames(1);
        const engine::GameObject* logo = game.eng().find("Title_Logo");
        // The shadow is a separate text, so it has to be translated along with the line it lies
        // under.
        for (const char* line : {"Tagline", "Tagline_Shadow"}) {
            EXPECT_EQ(logo->find(line)->get<engine::ui::Text>()->text,
                      whisk::GameText::Gengo("Title_Tagline", word))
                << line << " in " << word;
        }
    }
}

TEST(SceneFlow, TheVersionLabelReadsVerAndTheVersion) {
    shell_test::Game game;
    game.eng().load_scene_now("Title");
    game.frames(1);
    // The version is written out here, so raising it means changing this line too.
    EXPECT_EQ(game.eng().find("Text_Ver")->get<engine::ui::Text>()->text, "Ver 1.3.5");
}

TEST(SceneFlow, TheStorySceneFollowsTheStoryMove) {
    // A null shown means that no background is looked for and only the sounds are compared.
    struct Case {
        int move;
        const char* shown;
        std::vector<std::string> sounds;
    } cases[] = {
        {0, "Haikei0", {"play BGM4 loop"}}, {1, "Haikei1", {"play BGM0 loop"}}, {-1, nullptr, {}}};
    for (const Case& c : cases) {
        shell_test::Game game;
        DateManager::Story_Move = c.move;
        game.eng().load_scene_now("Story");
        // Drops anything played during the load; the expected music starts in the frames after it.
        game.sounds();
        game.frames(2);
        EXPECT_EQ(game.sounds(), c.sounds) << c.move;
        if (c.shown) {
            EXPECT_TRUE(game.eng().find(c.shown)) << c.move;
            EXPECT_FALSE(game.eng().find(c.move == 0 ? "Haikei1" : "Haikei0")) << c.move;
        }
    }
}

TEST(SceneFlow, TheLoadingScenesReturnToTheTitleOrPassOnToTheGame) {
    shell_test::Game game;
    game.eng().load_scene_now("Loding");
    // With no state loaded the scene waits: still there at 0.4 s, gone by 0.6 s.
    game.seconds(0.4f);
    EXPECT_EQ(game.scene(), "Loding");
    game.seconds(0.2f);
    EXPECT_EQ(game.scene(), "Title");

    shell_test::Game ready(saved({{"flg", 1}, {"story0", 1}}));
    ready.start_from_title();
    ready.eng().load_scene_now("Loding");
    ready.frames(2);
    EXPECT_EQ(ready.scene(), "Title");  // the state is ready: at once
    ready.eng().load_scene_now("Loding2");
    ready.frames(2);
    EXPECT_EQ(ready.scene(), "Game");
}

TEST(SceneFlow, TheBackKeyQuitsOnAndroidOnly) {
    for (auto platform : {engine::Platform::Desktop, engine::Platform::Android}) {
        shell_test::Game game;
        game.eng().device().set_platform(platform);
        game.eng().load_scene_now("Title");
        game.eng().input().press(engine::Key::Back);
        game.frames(1);
        EXPECT_EQ(game.eng().device().quit_requested(), platform == engine::Platform::Android);
    }
}

TEST(SceneFader, FadesOutLoadsAndFadesInAndAZeroIntervalLoadsAtOnce) {
    shell_test::Game game;
    game.eng().load_scene_now("Title");
    auto* fader = whisk::FadeManager::Instance();
    ASSERT_NE(fader, nullptr);
    fader->LoadLevel("Loding2", 0);
    game.frames(1);
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(fader->fadeAlpha, 0.f);
    // Loding2 passes on by itself, so the test asks only that the title has been left.
    EXPECT_NE(game.scene(), "Title");

    game.eng().load_scene_now("Title");
    fader = whisk::FadeManager::Instance();
    // The interval is the length of each half. At 0.25 s the alpha is 0.25 / 0.5 = 0.5; at 0.55 s
    // the new scene is loaded and the alpha has come down to about 0.9; by 1.15 s both halves, 1 s
    // in all, are over.
    fader->LoadLevel("Story", 0.5f);
    EXPECT_TRUE(fader->isFading);
    game.seconds(0.25f);
    EXPECT_NEAR(fader->fadeAlpha, 0.5f, 0.05f);
    EXPECT_EQ(game.scene(), "Title");
    game.seconds(0.3f);
    EXPECT_EQ(game.scene(), "Story");
    EXPECT_GT(fader->fadeAlpha, 0.8f);
    game.seconds(0.6f);
    EXPECT_FALSE(fader->isFading);
    EXPECT_LT(fader->fadeAlpha, 0.05f);
    EXPECT_EQ(whisk::FadeManager::Instance(), fader);  // it outlived the scene load
}

}  // namespace
