#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/shell/Scenes.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::AdOutcome;
using whisk::AdMobManager;

// A screen that asked for an advert: what it heard, where and at what master volume.
class Receiver : public engine::Component {
  public:
    struct Heard {
        std::string op;
        bool on_main;
        float volume;
    };

    explicit Receiver(engine::Audio& audio) : audio_(audio) {
        answer("Ad_Move_End", &Receiver::end);
        answer("Ad_Move_Ng", &Receiver::ng);
        answer("Ad_Move_NoAd", &Receiver::no_ad);
        answer("Ad_Move_Close", &Receiver::close);
        answer("Ad_Interstitial_End", &Receiver::interstitial_end);
    }
    std::vector<Heard> heard;
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.op);
        return out;
    }

  private:
    void end() { hear("Ad_Move_End"); }
    void ng() { hear("Ad_Move_Ng"); }
    void no_ad() { hear("Ad_Move_NoAd"); }
    void close() { hear("Ad_Move_Close"); }
    void interstitial_end() { hear("Ad_Interstitial_End"); }
    void hear(std::string op) {
        heard.push_back(
            {std::move(op), std::this_thread::get_id() == main_, audio_.master_volume()});
    }
    engine::Audio& audio_;
    std::thread::id main_ = std::this_thread::get_id();
};

constexpr float kVolume = 0.35f;

// The service on an engine of its own, its first loads answered: rewarded adverts of 2 s,
// interstitials that can be closed after 1 s, loads answered after 0.5 s.
struct World {
    explicit World(int fill = 100) {
        engine::AdNetworkSettings s;
        s.fill_percent = fill;
        s.latency_seconds = 0.5;
        s.rewarded_seconds = 2;
        s.skip_seconds = 1;
        ads.set_settings(s);
        audio.set_master_volume(kVolume);
        engine::GameObject& o = eng.create("AdMobManager");
        manager = &o.add<AdMobManager>(audio);
        cover = &o.create_child("Ad_Load");
        manager->_ad_load_obj = cover->ref();
        receiver = &eng.create("Receiver").add<Receiver>(audio);
        seconds(0.8);
        ads.take_journal();
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) eng.step(1.f / 60);
    }
    // The journal's lines that are the words, or start with them and a space.
    long count(const std::vector<std::string>& journal, const std::string& words) const {
        return std::count_if(journal.begin(), journal.end(), [&](const std::string& l) {
            return l == words || l.starts_with(words + " ");
        });
    }

    engine::Engine eng;
    engine::Audio audio = engine::Audio::silent();
    engine::Ads& ads = engine::Ads::of(eng);
    AdMobManager* manager = nullptr;
    engine::GameObject* cover = nullptr;
    Receiver* receiver = nullptr;
};

// Every way a rewarded advert asked for by a screen ends: what the screen hears, in order and on
// the main thread; the sound muted while it plays and back to exactly what it was; one new load.
TEST(Adverts, ARewardedAdvertTellsItsReceiverHowItEnded) {
    struct Case {
        const char* name;
        int fill;
        std::optional<AdOutcome> next;
        bool player_closes;
        std::vector<std::string> heard;
        bool muted;
    };
    const std::vector<Case> cases{
        {"earned then closed", 100, AdOutcome::Earn, false, {"Ad_Move_End", "Ad_Move_Close"}, true},
        {"closed before the reward", 100, AdOutcome::Close, false, {"Ad_Move_Close"}, true},
        {"closed by the player", 100, std::nullopt, true, {"Ad_Move_Close"}, true},
        {"failed to show", 100, AdOutcome::Fail, false, {"Ad_Move_Ng"}, false},
        {"not loaded", 0, std::nullopt, false, {"Ad_Move_NoAd"}, false},
    };
    for (const Case& c : cases) {
        World w(c.fill);
        EXPECT_EQ(w.manager->Get_Reword_chk(), c.fill > 0) << c.name;
        w.ads.take_journal();
        if (c.next) w.ads.next_rewarded(*c.next);
        w.manager->Reword_Move_Start(w.receiver->object().ref(), "Ad_Move_End", 0);
        if (c.fill == 0) {
            // Answered in the call, with a new load under way.
            EXPECT_EQ(w.receiver->ops(), c.heard) << c.name;
            EXPECT_EQ(w.count(w.ads.take_journal(), "rewarded load"), 1) << c.name;
            continue;
        }
        w.seconds(0.5);
        EXPECT_EQ(w.audio.master_volume(), c.muted ? 0.f : kVolume) << c.name;
        if (c.player_closes) w.ads.close_full_screen();
        w.seconds(3.5);
        EXPECT_EQ(w.receiver->ops(), c.heard) << c.name;
        for (const Receiver::Heard& h : w.receiver->heard) {
            EXPECT_TRUE(h.on_main) << c.name << " " << h.op;
            // The reward comes while the sound is still off; the close after it is back.
            EXPECT_EQ(h.volume, h.op == "Ad_Move_End" ? 0.f : kVolume) << c.name << " " << h.op;
        }
        EXPECT_EQ(w.audio.master_volume(), kVolume) << c.name;
        const auto journal = w.ads.take_journal();
        EXPECT_EQ(w.count(journal, "rewarded load"), 1) << c.name;
        EXPECT_TRUE(w.manager->rewardedAd->is_loaded() || c.fill == 0) << c.name;
    }
}

TEST(Adverts, AnInterstitialEndsForItsReceiverAtOnceWhenNoneIsLoaded) {
    World w(0);
    w.manager->Interstitial_Show(w.receiver->object().ref(), 0);
    EXPECT_EQ(w.receiver->ops(), (std::vector<std::string>{"Ad_Interstitial_End"}));
    EXPECT_TRUE(w.receiver->heard[0].on_main);
    EXPECT_FALSE(w.cover->active_self());
    EXPECT_EQ(w.count(w.ads.take_journal(), "interstitial load"), 1);
    EXPECT_FALSE(w.ads.full_screen());
}

TEST(Adverts, AShownInterstitialCoversTheScreenUntilThePlayerClosesIt) {
    World w;
    w.manager->Interstitial_Show(w.receiver->object().ref(), 0);
    EXPECT_TRUE(w.cover->active_self());
    w.seconds(1.1);
    EXPECT_FALSE(w.cover->active_self());  // the cover goes after a second
    ASSERT_TRUE(w.ads.full_screen());
    EXPECT_TRUE(w.receiver->heard.empty());
    w.ads.close_full_screen();
    w.seconds(0.1);
    EXPECT_EQ(w.receiver->ops(), (std::vector<std::string>{"Ad_Interstitial_End"}));
    EXPECT_TRUE(w.receiver->heard[0].on_main);
    EXPECT_EQ(w.count(w.ads.take_journal(), "interstitial load"), 1);
}

// An advert object the service has replaced may still call back late (the network keeps the old
// one): those callbacks change nothing.
TEST(Adverts, AReplacedAdvertsLateCallbacksAreIgnored) {
    World w;
    std::shared_ptr<engine::RewardedAd> old = w.manager->rewardedAd;
    w.manager->RequestAndLoadRewardedAd();
    w.seconds(0.6);
    w.ads.take_journal();
    old->show();
    w.seconds(0.5);
    EXPECT_EQ(w.audio.master_volume(), kVolume);
    w.seconds(3.5);
    const auto journal = w.ads.take_journal();
    EXPECT_EQ(w.count(journal, "rewarded closed"), 1);  // it did play to its end
    EXPECT_EQ(w.count(journal, "rewarded load"), 0);
    EXPECT_EQ(w.count(journal, "notify"), 0);
    EXPECT_TRUE(w.receiver->heard.empty());
    EXPECT_EQ(w.audio.master_volume(), kVolume);
    EXPECT_TRUE(w.manager->rewardedAd->is_loaded());
}

// While an advert plays, the game goes on: a screen asking whether one is ready starts a new
// load, another asking to show one hears that none is; the advert on the screen still ends for
// its own receiver.
TEST(Adverts, RequestsWhileAnAdvertPlaysLeaveItsRewardToItsReceiver) {
    World w;
    Receiver& other = w.eng.create("Other").add<Receiver>(w.audio);
    w.manager->Reword_Move_Start(w.receiver->object().ref(), "Ad_Move_End", 0);
    w.seconds(0.2);
    EXPECT_FALSE(w.manager->Get_Reword_chk());
    w.seconds(0.6);  // the new one is loaded by now
    w.manager->Reword_Move_Start(other.object().ref(), "Ad_Move_End", 0);
    EXPECT_EQ(other.ops(), (std::vector<std::string>{"Ad_Move_NoAd"}));
    w.seconds(3);
    EXPECT_EQ(w.receiver->ops(), (std::vector<std::string>{"Ad_Move_End", "Ad_Move_Close"}));
    EXPECT_EQ(other.ops(), (std::vector<std::string>{"Ad_Move_NoAd"}));
    EXPECT_EQ(w.audio.master_volume(), kVolume);
}

// A receiver gone before its advert ends hears nothing, and the sound still comes back.
TEST(Adverts, AReceiverGoneDuringTheAdvertIsSkipped) {
    World w;
    w.manager->Reword_Move_Start(w.receiver->object().ref(), "Ad_Move_End", 0);
    w.seconds(0.5);
    w.receiver->object().destroy();
    w.seconds(3.5);
    EXPECT_EQ(w.audio.master_volume(), kVolume);
    EXPECT_TRUE(w.manager->rewardedAd->is_loaded());
}

// The logo scene holds the service: it loads an interstitial, the banner and a rewarded advert
// 0.2 s after it is made, the logo shows the banner as it moves on, and the service and its
// banner stay for the run.
TEST(Adverts, TheLogoSceneMakesTheServiceAndShowsTheBannerFromTheTitleOn) {
    shell_test::Game game;
    engine::Ads& ads = engine::Ads::of(game.eng());
    game.eng().load_scene_now(whisk::kLogoScene);
    game.seconds(0.1);
    ads.take_journal();
    game.seconds(0.15);
    EXPECT_EQ(ads.take_journal(), (std::vector<std::string>{"interstitial load", "banner load",
                                                            "banner hide", "rewarded load"}));
    AdMobManager* service = AdMobManager::Live();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->my_Reward, engine::ad_samples::Rewarded);
    EXPECT_FALSE(ads.banner());
    ASSERT_TRUE(game.until([&] { return game.scene() == "Title"; }, 3));
    ASSERT_TRUE(ads.banner());
    EXPECT_EQ(ads.banner()->position, engine::AdPosition::Bottom);
    EXPECT_EQ(ads.banner()->size.width, 720);
    EXPECT_EQ(AdMobManager::Live(), service);
    engine::GameObject* strip = game.eng().find("Ad_Banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->active_in_hierarchy());
}

// On a phone the back key closes a full-screen advert, as the advert's own screen would, and not
// the game beneath it; once the advert has gone, the key quits as ever.
TEST(Adverts, TheBackKeyClosesTheAdvertAndNotTheGame) {
    shell_test::Game game;
    game.eng().device().set_platform(engine::Platform::Android);
    engine::Ads& ads = engine::Ads::of(game.eng());
    game.eng().load_scene_now(whisk::kLogoScene);
    ASSERT_TRUE(game.until([&] { return game.scene() == "Title"; }, 3));
    ASSERT_TRUE(game.until([] { return AdMobManager::Live()->rewardedAd->is_loaded(); }, 2));
    AdMobManager::Live()->Reword_Move_Start({}, "Ad_Move_End", 0);
    game.seconds(1);
    ASSERT_TRUE(ads.full_screen());
    // Frames as the app runs them: the frame's key presses are over after its step.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            game.step();
            game.eng().input().end_frame();
        }
    };
    game.eng().input().press(engine::Key::Back);
    frames(3);
    EXPECT_FALSE(ads.full_screen());
    EXPECT_FALSE(game.eng().device().quit_requested());  // though the key is still held
    game.eng().input().release(engine::Key::Back);
    frames(1);
    game.eng().input().press(engine::Key::Back);
    frames(1);
    EXPECT_TRUE(game.eng().device().quit_requested());
}

}  // namespace
