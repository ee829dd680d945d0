/*
 * Loads banner, interstitial and rewarded adverts, shows them on request and reports the outcome
 * to a receiver object by sending it an operation name. The network's callbacks go through relay,
 * which moves them to the main queue before they touch the manager. Each interstitial and rewarded
 * advert gets a generation number, and the number of the one being shown is kept until it ends, 0
 * meaning none; a callback with another number is dropped. After an advert closes, or a rewarded
 * one fails to show, the next is requested. The unit ids must be chosen in start before the first
 * requests go out.
 */
#include "game/services/AdMobManager.hpp"

#include <utility>

#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/services/AdNetworkView.hpp"
#include "game/state/Settings.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

// The interstitial and the banner are asked for with the network's sample keyword.
engine::AdRequest keyword_request() {
    return {{std::string(engine::ad_samples::Keyword)}};
}

}  // namespace

AdMobManager::AdMobManager(engine::Audio& device)
    : Ad_test_Chk(Settings::Ad_test_Chk != 0),
      Android_appID(Settings::Android_appID),
      Android_Banner(Settings::Android_Banner),
      Android_Interstitial(Settings::Android_Interstitial),
      Android_Reward(Settings::Android_Reward),
      Test_Device(Settings::AdTestDevice),
      device_(&device) {
    // Operations reachable by name. Those that need a receiver go to the by_name versions, which
    // pass an empty one.
    answer("Banner_Show", &AdMobManager::Banner_Show);
    answer("Banner_Hide", &AdMobManager::Banner_Hide);
    answer("Banner_Destroy", &AdMobManager::Banner_Destroy);
    answer("Interstitial_Show", &AdMobManager::interstitial_by_name);
    answer("Get_Reword_chk", &AdMobManager::ready_by_name);
    answer("RequestAndLoadRewardedAd", &AdMobManager::RequestAndLoadRewardedAd);
    answer("Reword_Move_Start", &AdMobManager::rewarded_by_name);
    answer("RequestAndLoadInterstitialAd", &AdMobManager::RequestAndLoadInterstitialAd);
    answer("RequestBannerAd", &AdMobManager::RequestBannerAd);
    expose("Ad_test_Chk", &AdMobManager::Ad_test_Chk);
    expose("Android_appID", &AdMobManager::Android_appID);
    expose("Android_Banner", &AdMobManager::Android_Banner);
    expose("Android_Interstitial", &AdMobManager::Android_Interstitial);
    expose("Android_Reward", &AdMobManager::Android_Reward);
    expose("my_appID", &AdMobManager::my_appID);
    expose("my_Banner", &AdMobManager::my_Banner);
    expose("my_Interstitial", &AdMobManager::my_Interstitial);
    expose("my_Reward", &AdMobManager::my_Reward);
    expose("_vol", &AdMobManager::_vol);
    expose("_reword_message", &AdMobManager::_reword_message);
}

void AdMobManager::awake() {
    // A manager that is not the one kept stops here, without touching the advert service or
    // scheduling a load.
    if (!Keep_First()) return;
    // Must be set before the first request, since relay copies this queue into the callbacks.
    currentContext = engine().shared_main_queue();
    engine::Ads& ads = engine::Ads::of(engine());
    ads.initialize({});
    if (engine().device().platform() == engine::Platform::Ios) {
        ads.set_ios_app_pause_on_background(true);
    }
    engine::AdRequestConfiguration configuration;
    configuration.test_device_ids.emplace_back(engine::ad_samples::Simulator);
    if (!Test_Device.empty()) configuration.test_device_ids.push_back(Test_Device);
    ads.set_request_configuration(std::move(configuration));
    // The requests read the unit ids that start fills in, so they wait a moment instead of running
    // from awake.
    invoke(0.2f, [this] { load_set(); });
}

// Picks one full set of ids, either the network's samples or those from the settings, so the two
// are not mixed.
void AdMobManager::start() {
    if (Ad_test_Chk) {
        my_appID = engine::ad_samples::App;
        my_Banner = engine::ad_samples::Banner;
        my_Interstitial = engine::ad_samples::Interstitial;
        my_Reward = engine::ad_samples::Rewarded;
    } else {
        my_appID = Android_appID;
        my_Banner = Android_Banner;
        my_Interstitial = Android_Interstitial;
        my_Reward = Android_Reward;
    }
    cover(false);
}

void AdMobManager::load_set() {
    RequestAndLoadInterstitialAd();
    RequestBannerAd();
    RequestAndLoadRewardedAd();
}

AdMobManager::Relay AdMobManager::relay() {
    // What the relay holds is safe on any thread: the queue and a weak handle, never `this`.
    return
        [queue = currentContext, owner = weak_from_this()](std::function<void(AdMobManager&)> fn) {
            // The handle is locked only when the posted work runs. If the manager is gone by then
            // the work is dropped, and otherwise the lock keeps it alive until fn returns.
            queue->post(owner, [owner, fn = std::move(fn)] {
                if (auto self = owner.lock()) fn(static_cast<AdMobManager&>(*self));
            });
        };
}

// ---- the banner ----

void AdMobManager::RequestBannerAd() {
    // The old banner is taken down before its handle is replaced.
    if (bannerView) bannerView->destroy();
    bannerView =
        engine::Ads::of(engine()).banner_view(my_Banner, Banner_Size, engine::AdPosition::Bottom);
    bannerView->on_failed_to_load = [to_main = relay()](const std::string& why) {
        to_main([why](AdMobManager&) { engine::log("banner advert not loaded: ", why); });
    };
    bannerView->load(keyword_request());
    // Loaded out of sight; it appears when Banner_Show is called.
    bannerView->hide();
}

void AdMobManager::Banner_Show(int /*nam*/) {
    if (bannerView) bannerView->show();
}

void AdMobManager::Banner_Hide() {
    if (bannerView) bannerView->hide();
}

void AdMobManager::Banner_Destroy() {
    if (!bannerView) return;
    bannerView->destroy();
    // With the handle empty, Banner_Show and Banner_Hide do nothing until RequestBannerAd makes a
    // new banner.
    bannerView.reset();
}

// ---- interstitials ----

void AdMobManager::RequestAndLoadInterstitialAd() {
    // One on the screen stays until it closes; the network keeps it till then.
    if (interstitialAd && interstitial_on_screen_ != interstitial_generation_) {
        interstitialAd->destroy();
    }
    interstitialAd = engine::Ads::of(engine()).interstitial(my_Interstitial);
    // The number is captured by the closing callback. If advert 3 is on the screen while advert 4
    // is requested, interstitial_on_screen_ stays 3, so the closing of 3 is still recognised.
    const uint64_t generation = ++interstitial_generation_;
    const Relay to_main = relay();
    interstitialAd->on_closed = [to_main, generation] {
        to_main([generation](AdMobManager& m) { m.interstitial_closed(generation); });
    };
    interstitialAd->on_failed_to_load = [to_main](const std::string& why) {
        to_main([why](AdMobManager&) { engine::log("interstitial advert not loaded: ", why); });
    };
    interstitialAd->load(keyword_request());
}

// The receiver gets Ad_Interstitial_End in both cases: when the shown advert closes, or at once if
// none can be shown, so the caller can go on the same way.
void AdMobManager::Interstitial_Show(engine::ObjectRef receiver, int /*nam*/) {
    cover(true);
    const bool ready = interstitialAd && interstitialAd->is_loaded();
    if (ready && interstitial_on_screen_ == 0) {
        // Receiver and number are stored before show, as the closing callback is checked against
        // them.
        _interstitial_Show = receiver;
        interstitial_on_screen_ = interstitial_generation_;
        interstitialAd->show();
    } else {
        notify(receiver, "Ad_Interstitial_End");
        cover(false);
        // A loaded advert that was held back because another is showing is kept for later; a new
        // one is requested only when none is ready.
        if (!ready) RequestAndLoadInterstitialAd();
    }
    // Lifts the cover after one second even if no closing callback has come by then.
    invoke(1, [this] { cover(false); });
}

void AdMobManager::interstitial_closed(uint64_t generation) {
    if (generation != interstitial_on_screen_) return;
    // Cleared before the receiver is told, so a receiver that asks for another advert in its
    // handler is not refused because of this one.
    interstitial_on_screen_ = 0;
    notify(_interstitial_Show, "Ad_Interstitial_End");
    cover(false);
    RequestAndLoadInterstitialAd();
}

// ---- rewarded adverts ----

void AdMobManager::RequestAndLoadRewardedAd() {
    rewardedAd = engine::Ads::of(engine()).rewarded(my_Reward);
    // Callbacks of the advert replaced here carry the older number and are ignored, unless that
    // advert is the one on the screen.
    const uint64_t generation = ++rewarded_generation_;
    const Relay to_main = relay();
    rewardedAd->on_opening = [to_main, generation] {
        to_main([generation](AdMobManager& m) { m.rewarded_opening(generation); });
    };
    rewardedAd->on_failed_to_show = [to_main, generation](const std::string& why) {
        to_main([generation, why](AdMobManager& m) { m.rewarded_failed(generation, why); });
    };
    rewardedAd->on_earned = [to_main, generation](const engine::AdReward&) {
        to_main([generation](AdMobManager& m) { m.rewarded_earned(generation); });
    };
    rewardedAd->on_closed = [to_main, generation] {
        to_main([generation](AdMobManager& m) { m.rewarded_closed(generation); });
    };
    rewardedAd->on_failed_to_load = [to_main](const std::string& why) {
        to_main([why](AdMobManager&) { engine::log("rewarded advert not loaded: ", why); });
    };
    rewardedAd->load({});
}

// A false answer also has an effect: it replaces the current advert with a fresh request, so that
// a later call can find one ready.
bool AdMobManager::Get_Reword_chk() {
    if (rewardedAd && rewardedAd->is_loaded()) return true;
    RequestAndLoadRewardedAd();
    return false;
}

// msg is the operation sent when the reward is earned. Besides it the receiver may get
// Ad_Move_NoAd when nothing can be shown, Ad_Move_Ng when showing fails and Ad_Move_Close when the
// advert closes.
void AdMobManager::Reword_Move_Start(engine::ObjectRef receiver, std::string msg, int /*nam*/) {
    const bool ready = rewardedAd && rewardedAd->is_loaded();
    if (ready && rewarded_on_screen_ == 0) {
        _reword_call_obj = receiver;
        _reword_message = std::move(msg);
        rewarded_on_screen_ = rewarded_generation_;
        rewardedAd->show();
        return;
    }
    notify(receiver, "Ad_Move_NoAd");
    if (!ready) RequestAndLoadRewardedAd();
}

void AdMobManager::rewarded_opening(uint64_t generation) {
    if (generation != rewarded_on_screen_) return;
    // The volume is saved before it is set to 0: a game at 0.8 goes to 0 here and back to 0.8 in
    // rewarded_closed.
    _vol = device_->master_volume();
    device_->set_master_volume(0);
    muted_ = true;
}

// The number on the screen is kept, because the closing callback still has to match it.
void AdMobManager::rewarded_earned(uint64_t generation) {
    if (generation != rewarded_on_screen_) return;
    notify(_reword_call_obj, _reword_message);
}

void AdMobManager::rewarded_failed(uint64_t generation, const std::string& why) {
    if (generation != rewarded_on_screen_) return;
    // From here on a closing callback with the same number no longer matches and is ignored.
    rewarded_on_screen_ = 0;
    engine::log("rewarded advert not shown: ", why);
    notify(_reword_call_obj, "Ad_Move_Ng");
    RequestAndLoadRewardedAd();
}

void AdMobManager::rewarded_closed(uint64_t generation) {
    if (generation != rewarded_on_screen_) return;
    rewarded_on_screen_ = 0;
    // Restores the volume only if rewarded_opening muted it; otherwise _vol would hold no value
    // saved for this advert. The exchange clears the flag in the same step.
    if (std::exchange(muted_, false)) device_->set_master_volume(_vol);
    RequestAndLoadRewardedAd();
    notify(_reword_call_obj, "Ad_Move_Close");
}

// ---- by name ----

void AdMobManager::interstitial_by_name(int nam) {
    // There is no receiver, so the outcome is only noted by notify and sent to nobody.
    Interstitial_Show({}, nam);
}

// The answer is dropped; what remains is that an advert gets requested if none is ready.
void AdMobManager::ready_by_name() {
    Get_Reword_chk();
}

void AdMobManager::rewarded_by_name(std::string msg) {
    Reword_Move_Start({}, std::move(msg), 0);
}

// The receiver is looked up at the moment of sending, since it may have been destroyed while the
// advert was showing. The note is written either way.
void AdMobManager::notify(const engine::ObjectRef& receiver, const std::string& op) {
    engine::GameObject* to = receiver.get();
    engine::Ads::of(engine()).note("notify " + op + (to ? " to " + to->name() : ""));
    if (to) to->send(op);
}

void AdMobManager::cover(bool on) {
    _ad_load_obj.set_active(on);
}

// ---- the service in the logo scene ----

void AdMob_Put(engine::Engine& eng, const BuildContext& ctx) {
    namespace ui = engine::ui;
    engine::GameObject& root = ui::create_canvas(eng, "AdMobManager", layer::Ad_Cover).object();
    root.set_tag(std::string(AdMobManager::Tag));
    AdMobManager& manager = root.add<AdMobManager>(*ctx.audio);

    // The cover: the screen dimmed under the loading paws, taking every touch.
    engine::GameObject& cover = layout::Stretched(root, "Ad_Load");
    cover.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0.45f);
    layout::Loading_Paws(cover, {0, 0});
    // Handed over here so that start can hide the cover, which is built visible.
    manager._ad_load_obj = cover.ref();

    AdNetworkView_Put(eng, ctx);
}

}  // namespace whisk
