// The dialogue box: portraits by speaker, the typewriter, taps, the close and its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/Language2.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/TextController.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CharManager;
using whisk::DateManager;
using whisk::Language2;
using whisk::TextController;

// Someone who asked for a conversation: notes each end report with what was still shown then.
class Caller : public engine::Component {
  public:
    // The two flags are copied while the report is being handled, so a test can check the box's
    // state at that moment even after more frames have run.
    struct End {
        double at;
        bool portraits_shown;
        bool board_shown;
    };
    // The box reports by message name, so the string here must match the one it sends. The box is
    // held by reference and has to outlive this component.
    explicit Caller(const CharManager& box) : box_(box) {
        answer("CharSerifu_End", &Caller::CharSerifu_End);
    }
    std::vector<End> ends;

  private:
    void CharSerifu_End() {
        ends.push_back(
            {engine().time().time, box_._charCanvas->active_self(), box_._bood->active_self()});
    }
    const CharManager& box_;
};

// Keeps the order in which the names are listed, since the audio manager takes its clips as a
// plain list.
std::vector<engine::Clip> clips_named(std::string_view prefix) {
    std::vector<engine::Clip> out;
    for (const auto& name : shell_test::game_clips().names(prefix))
        out.push_back(shell_test::game_clips().find(name));
    return out;
}

class Box : public testing::Test {
  protected:
    // Word and Snd are static and outlive a test, so they are set first to keep one test's values
    // out of the next. The audio manager is filled before its object joins the engine. The last
    // two calls run one frame and discard the sounds recorded so far, so tests can compare the
    // exact list of what they caused.
    Box() {
        DateManager::Word = 0;
        DateManager::Snd = 1;
        auto audio = GameObject::make("AudioManager");
        audio->add<whisk::AudioManager>(game.audio(), clips_named("BGM"), clips_named("SE"));
        eng().add(audio);
        box = &whisk::CharBox_Put(eng());
        caller = &eng().create("Caller").add<Caller>(*box);
        typing = box->_textController.get();
        game.frames(1);
        game.sounds();
    }
    engine::Engine& eng() { return game.eng(); }
    // The caller's object goes along as the one to receive the end report. The result is false
    // when the box turns the request down.
    bool ask(int script, bool keep = false) {
        return box->Syoki_Set(script, caller->object(), keep);
    }
    // Sends the button's message straight to the board, so these tests don't depend on where the
    // board is or on what lies over it.
    void tap() { box->_bood->send("Btn_Put"); }
    std::string shown() const { return typing->uiText->shown_text(); }
    bool next_shown() const { return typing->_nextImage->active_self(); }
    // Runs frames until the current line shows whole.
    void until_typed() {
        // currentLine counts the lines started, so it is 0 until the first one begins. Without
        // that part, a next mark showing before the first line could end the wait too early. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(game.until([&] { return typing->currentLine > 0 && next_shown(); }, 10));
    }
    double now() { return eng().time().time; }

    // Comes before the pointers because the constructor body needs a running engine to fill them.
    // They own nothing and are valid only as long as the game is.
    shell_test::Game game;
    CharManager* box;
    Caller* caller;
    TextController* typing;
};

TEST(CharSerect, EverySpeakerAndVariantHasItsPortrait) {
    engine::Random random(7);
    struct Case {
        std::vector<int> speakers;
        std::vector<int> variants;
        int portrait;
    } cases[] = {
        {{1, 2}, {5, 6, 7, 8, 9, 10}, -2},  // -2: the variant itself
        {{1, 2}, {1, 2, 3, 4, 11, 12, -1}, 0},
        {{3}, {0, 5, 8}, 11},
        {{4}, {0, 5, 8}, 12},
        {{5}, {0, 5, 8}, 13},
        {{6, 7, 11}, {0, 5, 8}, CharManager::Kuroneko},
        {{0, 8, 9, 10}, {0, 5, 8}, -1},
    };
    for (const Case& c : cases) {
        // Every speaker in a row is paired with every variant in it, so the first row makes 2 * 6
        // = 12 checks. For speaker 2 and variant 7 the wanted portrait is 7, while for speaker 3
        // and variant 8 it is 11.
        for (int speaker : c.speakers) {
            for (int variant : c.variants) {
                const int want = c.portrait == -2 ? variant : c.portrait;
                EXPECT_EQ(CharManager::Char_Serect(speaker, variant, random), want)
                    << "speaker " << speaker << " variant " << variant;
            }
        }
    }
    // The assistant's default: one of her first three, each of them in turn.
    for (int speaker : {1, 2}) {
        std::set<int> seen;
        // The generator has a fixed seed, so the 200 draws are the same on each run. Comparing
        // whole sets fails both when one of the three never comes up and when a fourth value does.
        for (int i = 0; i < 200; ++i) seen.insert(CharManager::Char_Serect(speaker, 0, random));
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << speaker;
    }
}

TEST_F(Box, ARequestShowsThePortraitTheNameAndTheFirstLineHalfASecondLater) {
    ASSERT_TRUE(ask(3));  // the assistant, surprised: "「私、すずねっていいます！ ...」"
    GameObject* portrait = box->_char[5].get();
    EXPECT_TRUE(portrait->active_in_hierarchy());
    EXPECT_TRUE(box->_bood->active_self());
    EXPECT_EQ(box->_nameText->shown_text(), "すずね");
    for (int n = 0; n < CharManager::Char_Max; ++n) {
        if (n == 5) continue;
        EXPECT_FALSE(box->_char[static_cast<size_t>(n)]->active_self()) << n;
    }
    // Slides with a quadratic ease-out: three quarters of the way at half time.
    const auto from = box->path0, to = box->path1;
    // Half of the half-second slide gives 1 - (1 - 0.5)^2 = 0.75 of the way. The tolerance of 12
    // allows for a frame that doesn't fall exactly on the quarter second.
    game.seconds(0.25f);
    EXPECT_NEAR(portrait->transform().local_position.x, from.x + 0.75f * (to.x - from.x), 12);
    EXPECT_EQ(shown(), "");
    // This makes 0.55 seconds in all, just past the slide. The positions must then equal the
    // path's ends exactly, and the first line has begun but isn't whole.
    game.seconds(0.3f);
    EXPECT_EQ(portrait->transform().local_position, to);
    EXPECT_EQ(box->_bood->transform().local_position, box->path3);
    EXPECT_EQ(typing->currentLine, 1);
    // Needed before the next check, because an empty text is a beginning of any line and would
    // pass it.
    EXPECT_FALSE(shown().empty());
    EXPECT_EQ(Language2::Gengo(27).rfind(shown(), 0), 0u);  // the line's beginning
}

TEST_F(Box, TheMouthTalksWhileALineTypesAndTheBlackCatHasNone) {
    ASSERT_TRUE(ask(3));
    auto* mouth = box->_char[5]->find("Kao/Kuti")->get<engine::Animator>();
    game.seconds(0.6f);
    EXPECT_EQ(mouth->get_integer("Ugoki"), 1);
    until_typed();
    game.frames(1);
    EXPECT_EQ(mouth->get_integer("Ugoki"), 0);

    tap();
    // Waits out the half-second close. A request made earlier would be dropped, because the box
    // still counts as showing.
    game.seconds(0.6f);
    ASSERT_TRUE(ask(33));  // the cat's miaow: its portrait, no mouth to move
    EXPECT_TRUE(box->_char[CharManager::Kuroneko]->active_self());
    // The pointer must be cleared for a portrait without a mouth, or the cat's line would move the
    // previous speaker's. Typing the whole line afterwards shows that the box also runs without an
    // animator.
    EXPECT_FALSE(box->_kutiAnimator);
    game.seconds(0.6f);
    until_typed();
}

TEST_F(Box, ALineTypesAtTwentyCodePointsASecondAndTagsDoNotCount) {
    // At 20 code points a second the first line takes 20 / 20 = 1 second; counted in bytes it
    // would take 3. The second has four code points outside its tags, so it takes 4 / 20 = 0.2.
    struct Case {
        std::string line;
        double seconds;
        std::string whole;
    } cases[] = {
        // 20 code points in 60 bytes
        {"あいうえおかきくけこさしすせそたちつてと", 1.0,
         "あいうえおかきくけこさしすせそたちつてと"},
        {"<color=#e2887a>にゃ</color>ーん", 0.2, "にゃーん"},
    };
    // No request is made here, so the board has to be put up by hand before the text controller is
    // driven directly.
    box->_bood->set_active(true);
    for (const Case& c : cases) {
        // The second entry keeps the line under test from being the last one.
        typing->Syoki_Set({c.line, "next"});
        typing->SetNextLine();
        const double start = now();
        const int length = static_cast<int>(engine::code_point_count(c.line));
        game.until([&] { return now() >= start + c.seconds / 2; });
        EXPECT_NEAR(typing->lastUpdateCharacter, length / 2, 1) << c.line;
        // At 60 frames a second a frame lasts about 0.017 seconds. Stopping at the first frame
        // past 0.02 before the end therefore still lands before the line is complete, even when
        // that frame comes a little late.
        game.until([&] { return now() >= start + c.seconds - 0.02; });
        EXPECT_FALSE(next_shown()) << c.line;
        EXPECT_FALSE(typing->IsCompleteDisplayText()) << c.line;
        game.seconds(0.05f);
        EXPECT_TRUE(next_shown()) << c.line;
        EXPECT_EQ(typing->lastUpdateCharacter, length) << c.line;
        EXPECT_EQ(shown(), c.whole);
    }
}

TEST_F(Box, AnEmptyLineIsCompleteAtOnceAndATapGoesOn) {
    box->_bood->set_active(true);
    typing->Syoki_Set({"", "あと"});
    typing->SetNextLine();
    // With no code points the typing time is 0, so the line counts as complete before any frame
    // has run. The next mark is only checked after a frame.
    EXPECT_TRUE(typing->IsCompleteDisplayText());
    game.frames(1);
    EXPECT_TRUE(next_shown());
    EXPECT_EQ(typing->lastUpdateCharacter, 0);
    // The tap isn't used up on completing the line, since there is nothing left to type. It starts
    // the second line directly.
    tap();
    EXPECT_EQ(typing->currentLine, 2);
}

TEST_F(Box, ATapMidLineShowsItWholeAndTheNextTapGoesOn) {
    ASSERT_TRUE(ask(0, true));  // the chef's four opening lines
    game.seconds(0.7f);
    ASSERT_EQ(typing->currentLine, 1);
    // Makes sure the line is still being typed, because on a whole line the tap would go on to the
    // next one instead of filling this one in.
    ASSERT_LT(shown().size(), Language2::Gengo(20).size());
    tap();
    EXPECT_EQ(shown(), Language2::Gengo(20));
    EXPECT_TRUE(next_shown());
    EXPECT_TRUE(typing->IsCompleteDisplayText());
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"play SE0"}));
    game.frames(1);
    tap();
    // The line count goes up and the old text and mark disappear within the tap itself, before
    // another frame runs.
    EXPECT_EQ(typing->currentLine, 2);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(next_shown());
    game.seconds(0.2f);
    EXPECT_EQ(Language2::Gengo(21).rfind(shown(), 0), 0u);
}

TEST_F(Box, ATapBeforeTheFirstLineStartsIsIgnored) {
    ASSERT_TRUE(ask(0));
    // The slide takes half a second, so both taps fall before the first line starts. They make no
    // sound and aren't saved up: at 0.6 seconds the first line is the one typing.
    game.seconds(0.2f);
    tap();
    tap();
    EXPECT_TRUE(game.sounds().empty());
    game.seconds(0.4f);
    EXPECT_EQ(typing->currentLine, 1);  // the first line, not the second, is typing
    EXPECT_EQ(Language2::Gengo(20).rfind(shown(), 0), 0u);
}

TEST_F(Box, TheLastTapHidesTheBoxAndReportsTheEndOnceHalfASecondLater) {
    // The second round uses the same box after a full close, so it also shows that the box can be
    // asked again.
    for (bool keep : {false, true}) {
        ASSERT_TRUE(ask(1, keep)) << keep;  // "「シェフ！ 探しましたよ！」"
        game.seconds(0.5f);
        until_typed();
        game.frames(1);
        EXPECT_EQ(typing->_btnExit->active_self(), !keep) << keep;  // the close mark
        tap();
        const double tapped = now();
        tap();  // taps while it closes are not taken
        // The half second is checked from both sides: no report at 0.45 seconds, and exactly one
        // by about 0.55. The tolerance of 1.5 frames covers the frame on which the close is
        // noticed.
        game.until([&] { return now() >= tapped + 0.45; });
        EXPECT_TRUE(caller->ends.empty()) << keep;
        EXPECT_TRUE(box->_serihu_Put) << keep;
        game.seconds(0.1f);
        ASSERT_EQ(caller->ends.size(), 1u) << keep;
        EXPECT_NEAR(caller->ends[0].at, tapped + 0.5, 1.5 / 60) << keep;
        // The portraits are already gone when the caller hears of the end, while the board is
        // still up only if it was to be kept.
        EXPECT_FALSE(caller->ends[0].portraits_shown) << keep;
        EXPECT_EQ(caller->ends[0].board_shown, keep) << keep;
        EXPECT_FALSE(box->_serihu_Put) << keep;
        // A tap on the closed box must not start a second close, which would report the end again.
        tap();
        game.seconds(1);
        EXPECT_EQ(caller->ends.size(), 1u) << keep;
        caller->ends.clear();
    }
}

TEST_F(Box, ARequestWhileShowingIsDroppedAndSaysSo) {
    Caller& other = eng().create("Other").add<Caller>(*box);
    // The record of requests is static, so anything left from earlier is taken out before the
    // count of three below.
    CharManager::Take_Requests();
    ASSERT_TRUE(ask(1, false));
    game.seconds(0.2f);
    EXPECT_FALSE(box->Syoki_Set(33, other.object(), true));
    // The dropped request must leave the script being shown alone, and its caller gets no end
    // report.
    EXPECT_EQ(box->_charSet, 1);
    EXPECT_TRUE(game.sounds().empty());  // not the miaow of script 33
    game.seconds(0.4f);
    until_typed();
    tap();
    game.seconds(0.6f);
    EXPECT_EQ(caller->ends.size(), 1u);
    EXPECT_TRUE(other.ends.empty());
    // The dropped request's keep-board flag was taken over.
    EXPECT_TRUE(caller->ends[0].board_shown);
    // The same request that was dropped is taken once the box has closed.
    EXPECT_TRUE(box->Syoki_Set(33, other.object(), false));
    // Each request is recorded with the box's answer, for the runner's `dialogues`.
    const auto requests = CharManager::Take_Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[0].nam == 1 && requests[0].taken);
    EXPECT_TRUE(requests[1].nam == 33 && !requests[1].taken);
    EXPECT_TRUE(requests[2].nam == 33 && requests[2].taken);
    EXPECT_TRUE(CharManager::Take_Requests().empty());
}

TEST_F(Box, AScriptNumberOutsideTheScriptsIsRefusedAndShowsNothing) {
    for (int script : {-1, 129}) {
        EXPECT_FALSE(ask(script)) << script;
        EXPECT_FALSE(box->_serihu_Put);
    }
    // A refused number must not leave the box marked as showing, or this valid request would be
    // dropped.
    EXPECT_TRUE(ask(1));
}

TEST_F(Box, AScriptWithoutLinesOrOfAnEmptyLineClosesOnTheFirstTap) {
    struct Case {
        int script;
        const char* name;
    } cases[] = {{16, "あなた"}, {25, "すずね"}, {8, ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ask(c.script)) << c.script;
        EXPECT_EQ(box->_nameText->shown_text(), c.name) << c.script;
        // The first character of an empty C string is its terminator, 0, so script 8 expects the
        // name's plate to be off and the other two expect it on.
        EXPECT_EQ(box->_nameBood->enabled(), *c.name != 0) << c.script;
        game.seconds(0.6f);
        EXPECT_EQ(shown(), "") << c.script;
        // There is no text to fill in, so a single tap has to close the box instead of being spent
        // on completing a line.
        tap();
        game.seconds(0.6f);
        EXPECT_EQ(caller->ends.size(), 1u) << c.script;
        EXPECT_FALSE(box->_serihu_Put) << c.script;
        caller->ends.clear();
    }
}

TEST_F(Box, TheMiaowSoundsAtTheRequestOfItsScriptOnly) {
    for (int script : {33, 34, 1}) {
        ASSERT_TRUE(ask(script)) << script;
        // Read before any frame runs, so the miaow has to come from the request itself and not
        // from the typing. Scripts 34 and 1 must not play it.
        const auto sounds = game.sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play SE11"), script == 33 ? 1 : 0)
            << script;
        game.seconds(0.6f);
        until_typed();
        tap();
        game.seconds(0.6f);
        // Drops the sounds of this round's tap so that the next round counts only its own request.
        game.sounds();
    }
}

TEST_F(Box, AKeptBoardSlidesInOnceAndOutOnce) {
    ASSERT_TRUE(ask(2, true));
    // path2 is where the board starts its slide in and path3 where it comes to rest.
    EXPECT_EQ(box->_bood->transform().local_position, box->path2);
    game.seconds(0.6f);
    until_typed();
    tap();
    game.seconds(0.6f);
    ASSERT_EQ(caller->ends.size(), 1u);
    ASSERT_TRUE(ask(4, false));
    // 40 frames are about 0.67 seconds, longer than a slide. Checking each one catches a board
    // that jumps back and slides in again, which a single check at the end would miss.
    for (int i = 0; i < 40; ++i) {
        game.frames(1);
        ASSERT_EQ(box->_bood->transform().local_position, box->path3) << i;
    }
    until_typed();
    tap();
    game.seconds(0.25f);
    // Halfway through the close the board must already be well below its resting place. This
    // second request doesn't keep it, so by 0.6 seconds it is switched off.
    EXPECT_LT(box->_bood->transform().local_position.y, box->path3.y - 100);
    game.seconds(0.35f);
    EXPECT_FALSE(box->_bood->active_self());
}

}  // namespace
