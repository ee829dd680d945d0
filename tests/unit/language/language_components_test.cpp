/*
 * Runs the language components inside a real engine with an in-memory store and a manual clock.
 * Start plays a single launch and hands on the store as a restart would find it, Components steps
 * single elements, and Panel loads the title scene and drives its language panel. A component's
 * effect is read after eng_.step. The chosen language lives in two globals, DateManager::Word and
 * the UI's text language, which outlast each engine and so are reset between tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/LanguageInspectorImage.hpp"
#include "game/catalogue/Language_Serect_Syokai.hpp"
#include "game/catalogue/TextLocalizer.hpp"
#include "game/catalogue/Word1.hpp"
#include "game/catalogue/Word2.hpp"
#include "game/shell/Language_Serect_Manager.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Sounds.hpp"
#include "support/glyphs.hpp"

namespace {

using whisk::DateManager;

// Puts the language of the run back after a test that changes it.
class KeepsLanguage : public testing::Test {
  protected:
    // Both globals go to 0, Japanese, whatever they held before. As a base destructor this runs
    // after the members of the derived fixture, the engine among them, are destroyed.
    ~KeepsLanguage() override {
        DateManager::Word = 0;
        engine::ui::set_text_language(0);
    }
};

// An engine of its own with a store in memory.
class Components : public KeepsLanguage {
  protected:
    explicit Components(
        std::unique_ptr<engine::MemoryStore> store = std::make_unique<engine::MemoryStore>())
        : store_(store.get()), eng_(std::move(store), std::make_unique<engine::ManualClock>(0)) {
        DateManager::Start_Values();
        // Drops the lines logged during set-up, so a test that reads the log sees only what it
        // caused.
        engine::take_log_lines();
    }

    // A UI object with a text, in a canvas of the scene.
    engine::ui::Text& text_object(const std::string& name, const std::string& text = "") {
        // Each call makes another canvas, so a test may create several objects of the same name;
        // work with the returned reference, not with a search by name.
        auto& canvas = engine::ui::create_canvas(eng_, "Canvas").object();
        return engine::ui::create(canvas, name).add<engine::ui::Text>(text, 30);
    }

    // The engine owns the store and this pointer only looks into it. It must stay declared before
    // eng_: members are initialised in declaration order, and once eng_ has taken the unique_ptr,
    // store.get() would give null.
    engine::MemoryStore* store_;
    engine::Engine eng_;
};

using LanguageSerectSyokai = KeepsLanguage;

// The device language and store of one start, and the Language_Serect_Syokai of its logo scene.
struct Start {
    std::unique_ptr<engine::MemoryStore> store;
    std::vector<std::string> log;

    Start(std::unique_ptr<engine::MemoryStore> s, const std::string& locale) : store(std::move(s)) {
        // The move below empties the member, so this pointer is the way back to the store while
        // the engine owns it.
        engine::MemoryStore* kept = store.get();
        {
            engine::Engine eng(std::move(store), std::make_unique<engine::ManualClock>(0));
            // The locale has to be set before the step, because the component reads it to make the
            // choice.
            eng.device().set_language(locale);
            engine::take_log_lines();
            eng.create("Language_Serect_Syokai").add<whisk::Language_Serect_Syokai>();
            eng.step(1.f / 60);
            log = engine::take_log_lines();
            // Must run inside the block: kept points to a store that dies with eng. The result
            // refills the member, ready to be moved into a second Start.
            store = kept->restarted();
        }
    }
};

TEST_F(LanguageSerectSyokai, FirstStartStoresTheDeviceLanguageAndUsesItAtOnce) {
    struct Case {
        const char* locale;
        int word;
    };
    for (const Case c : {Case{"zh-Hant-TW", 3}, Case{"fr-FR", 1}, Case{"ja-JP", 0}}) {
        Start first(std::make_unique<engine::MemoryStore>(), c.locale);
        EXPECT_EQ(DateManager::Word, c.word) << c.locale;
        EXPECT_EQ(engine::ui::text_language(), c.word) << c.locale;
        // Flushed, so a start that is killed at the logo keeps the choice.
        EXPECT_EQ(first.store->get_int("My_Word"), c.word) << c.locale;
        EXPECT_EQ(first.store->get_int("My_Word_Syokai"), 1) << c.locale;
        EXPECT_EQ(first.log, (std::vector<std::string>{"初回言語設定"})) << c.locale;
    }
}

TEST_F(LanguageSerectSyokai, SecondStartIgnoresTheDeviceAndWritesNothing) {
    Start first(std::make_unique<engine::MemoryStore>(), "ko-KR");
    // Clears what the first start left in the global, so the 4 expected below can only come from
    // the store; the device's "ja-JP" would give 0.
    DateManager::Word = 0;
    Start second(std::move(first.store), "ja-JP");
    EXPECT_EQ(DateManager::Word, 4);
    EXPECT_EQ(engine::ui::text_language(), 4);
    EXPECT_TRUE(second.log.empty());
    EXPECT_EQ(second.store->get_int("My_Word"), 4);
}

// 2^32 too: cut to an int it would read as 0, Japanese.
TEST_F(LanguageSerectSyokai, AStoredLanguageOutsideTheTablesIsChosenAgainFromTheDevice) {
    for (int64_t stored : {int64_t{9}, int64_t{1} << 32}) {
        auto damaged = std::make_unique<engine::MemoryStore>();
        // The flag says a language was already chosen, so only the bad value in "My_Word" can lead
        // to a new choice.
        damaged->set_int("My_Word_Syokai", 1);
        damaged->set_int("My_Word", stored);
        damaged->flush();
        Start start(std::move(damaged), "zh-CN");
        EXPECT_EQ(DateManager::Word, 2) << stored;
        EXPECT_EQ(start.store->get_int("My_Word"), 2) << stored;
        // Asserted because both entries are indexed below: first a line that names the bad key,
        // then the usual first-start line.
        ASSERT_EQ(start.log.size(), 2u) << stored;
        EXPECT_NE(start.log[0].find("My_Word"), std::string::npos);
        EXPECT_EQ(start.log[1], "初回言語設定");
    }
}

TEST_F(Components, WordElementsShowTheirLabelAndAMisnamedOneShowsNull) {
    DateManager::Word = 1;
    auto& cafe = text_object("Label_37");
    cafe.object().add<whisk::Word1>();
    // Word2 reads the same table as Word1: label 9 is "Yes" in Language1, while label 9 of
    // Language2 is "Description."
    auto& yes = text_object("Word2_9");
    yes.object().add<whisk::Word2>();
    std::vector<engine::ui::Text*> nameless;
    for (const char* name : {"Label", "Label_", "Label_x", "Label_12abc"}) {
        // The starting text shows that a misnamed element is overwritten with "null?" and does not
        // keep what the scene gave it.
        auto& t = text_object(name, "scene text");
        t.object().add<whisk::Word1>();
        nameless.push_back(&t);
        auto& t2 = text_object(name, "scene text");
        t2.object().add<whisk::Word2>();
        nameless.push_back(&t2);
    }
    eng_.step(1.f / 60);
    EXPECT_EQ(cafe.text, "CafeP");
    EXPECT_EQ(yes.text, "Yes");
    for (auto* t : nameless) EXPECT_EQ(t->text, "null?") << t->object().name();
}

TEST_F(Components, TextLocalizerFollowsTheDeviceNotTheChosenLanguage) {
    struct Case {
        const char* locale;
        int english_size;
        const char* text;
        float size;
    };
    // A Japanese device keeps the scene's text and size, and another locale gets the English text.
    // An englishFontSize of 0 means no change, so the Korean case stays at 30.
    const Case cases[] = {
        {"ja-JP", 24, "はい", 30},
        {"en-US", 24, "Yes", 24},
        {"ko-KR", 0, "Yes", 30},
    };
    // Japanese is the chosen language throughout, yet "en-US" must still give "Yes".
    DateManager::Word = 0;
    for (const auto& c : cases) {
        eng_.device().set_language(c.locale);
        auto& t = text_object("Localized", "はい");
        auto& localizer = t.object().add<whisk::TextLocalizer>();
        // The fields are filled after add and before the step, in which the localizer applies
        // them.
        localizer.englishText = "Yes";
        localizer.englishFontSize = c.english_size;
        eng_.step(1.f / 60);
        EXPECT_EQ(t.text, c.text) << c.locale;
        EXPECT_EQ(t.font_size, c.size) << c.locale;
    }
}

TEST_F(Components, LanguageInspectorImageShowsThePictureOfTheLanguage) {
    std::array<engine::Sprite, 5> pictures;
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].rect = {static_cast<float>(i), 0, 10, 10};
        // The pictures are told apart by texture below, so each needs one of its own.
        pictures[i].texture = engine::Texture::make(engine::Image(1, 1));
    }
    engine::Sprite scene_picture;
    scene_picture.texture = engine::Texture::make(engine::Image(1, 1));

    // 9 and -1 lie outside the five pictures and must leave the scene's picture in place.
    for (int word : {0, 3, 4, 9, -1}) {
        DateManager::Word = word;
        auto& canvas = engine::ui::create_canvas(eng_, "Canvas").object();
        auto& o = engine::ui::create(canvas, "Picture");
        auto& image = o.add<engine::ui::Image>(scene_picture);
        o.add<whisk::LanguageInspectorImage>(pictures);
        eng_.step(1.f / 60);
        const bool in_tables = word >= 0 && word < 5;
        // Only the chosen branch of the conditional is evaluated, so -1 is never cast and used as
        // an index.
        EXPECT_EQ(image.sprite().texture,
                  in_tables ? pictures[static_cast<size_t>(word)].texture : scene_picture.texture)
            << word;
    }
}

// The title scene with its language panel, on a store that holds a chosen language.
class Panel : public Components {
  protected:
    Panel() : Components(stored_english()) {
        whisk::Sounds::Syoki_Set(clips_);
        whisk::register_scenes(eng_, audio_, clips_);
        // Title is loaded directly, without the logo scene that takes the language from the store,
        // so Word is set by hand to match the stored 1. This must come before the load, as the
        // panel marks the current language when it starts.
        DateManager::Word = 1;
        eng_.load_scene_now("Title");
        eng_.step(1.f / 60);
        manager_ = eng_.find("Language_Serect_Manager")->get<whisk::Language_Serect_Manager>();
        store_->clear_events();
    }
    static std::unique_ptr<engine::MemoryStore> stored_english() {
        auto store = std::make_unique<engine::MemoryStore>();
        store->set_int("My_Word_Syokai", 1);
        store->set_int("My_Word", 1);
        store->flush();
        return store;
    }
    bool panel_shown() const {
        engine::GameObject* panel = eng_.find("Language_Serect");
        // A panel that is not in the scene counts as hidden, just like an inactive one.
        return panel && panel->active_self();
    }
    // The languages whose check mark shows.
    std::vector<int> checked() const {
        // Collects each mark that shows, so a comparison with {3} also fails when the old mark was
        // left on.
        std::vector<int> out;
        for (size_t i = 0; i < manager_->_chk_mark.size(); ++i) {
            if (manager_->_chk_mark[i]->active_self()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng_.step(1.f / 60);
    }

    engine::Audio audio_ = engine::Audio::silent();
    engine::ClipBank clips_;
    whisk::Language_Serect_Manager* manager_ = nullptr;
};

TEST_F(Panel, OpensHiddenWithTheStoredLanguageChecked) {
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(manager_->_serect_language, 1);
    EXPECT_EQ(checked(), (std::vector<int>{1}));
    manager_->Btn_Open();
    EXPECT_TRUE(panel_shown());
}

TEST_F(Panel, AChoiceIsStoredAtOnceAndClosingGoesThroughLodingToTheTitle) {
    manager_->Btn_Open();
    manager_->Btn_Serect(3);
    EXPECT_EQ(DateManager::Word, 3);
    EXPECT_EQ(engine::ui::text_language(), 3);
    // Looks at the flushed values, so a choice that was set but not yet written out would fail
    // here.
    EXPECT_EQ(store_->flushed().at("My_Word"), engine::StoreValue(3));
    EXPECT_EQ(checked(), (std::vector<int>{3}));
    EXPECT_TRUE(panel_shown());

    // The panel opened with 1 and closes with 3, and this difference is what sends the game
    // through Loding to rebuild the title in the new language.
    manager_->Btn_Exit();
    EXPECT_FALSE(panel_shown());
    frames(1);
    EXPECT_EQ(eng_.scene_name(), "Loding");
    // Forty frames are about 0.67 seconds of game time, enough for Loding to hand over to Title.
    frames(40);
    EXPECT_EQ(eng_.scene_name(), "Title");
    EXPECT_EQ(eng_.find("BtnStart")->get_in_children<engine::ui::Text>()->text, "開始");
    // manager_ belonged to the title scene that was left, so from here the new manager is reached
    // by name.
    eng_.find("Language_Serect_Manager")->send("Btn_Open");
    ASSERT_TRUE(eng_.find("Btn_Exit"));
    EXPECT_EQ(eng_.find("Btn_Exit")->get_in_children<engine::ui::Text>()->text, "關閉");
}

TEST_F(Panel, ClosingWithTheLanguageItOpenedWithStaysOnTheTitle) {
    // Closing compares the final language with the one at opening, not whether anything was
    // tapped: 4 and then 1 ends where it began, so the scene stays.
    for (const std::vector<int>& taps : {std::vector<int>{}, std::vector<int>{4, 1}}) {
        manager_->Btn_Open();
        for (int nam : taps) manager_->Btn_Serect(nam);
        manager_->Btn_Exit();
        frames(2);
        EXPECT_EQ(eng_.scene_name(), "Title") << taps.size();
        EXPECT_FALSE(panel_shown());
        EXPECT_EQ(checked(), (std::vector<int>{1}));
    }
}

// A language outside the five, asked for by name, is never stored: the call is ignored.
TEST_F(Panel, ALanguageOutsideTheTablesIsIgnored) {
    // Empties the log, so the three lines counted at the end belong to the three ignored calls.
    engine::take_log_lines();
    // The empty Value stands for a call by name that brings no language at all.
    for (const engine::Value& nam : {engine::Value(99), engine::Value(-1), engine::Value()}) {
        eng_.find("Language_Serect_Manager")->send("Btn_Serect", nam);
    }
    EXPECT_EQ(DateManager::Word, 1);
    EXPECT_EQ(store_->get_int("My_Word"), 1);
    EXPECT_EQ(checked(), (std::vector<int>{1}));
    EXPECT_EQ(engine::take_log_lines().size(), 3u);
}

TEST(LanguagePanel, EveryLanguageNameIsInTheFontOfItsLanguage) {
    for (size_t i = 0; i < whisk::kLanguageNames.size(); ++i) {
        // The index serves as position in the name list and as language, so each name is checked
        // against its own language's fonts.
        const auto missing = whisk::test::missing_glyphs(whisk::kLanguageNames[i], int(i));
        EXPECT_TRUE(missing.empty())
            << whisk::kLanguageNames[i] << ": " << whisk::test::describe_glyphs(missing);
    }
    EXPECT_TRUE(whisk::test::missing_glyphs("🌐", 0).empty());
}

}  // namespace
