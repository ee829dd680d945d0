#pragma once
// The game's one advert service, made in the logo scene and kept for the run: the banner along
// the bottom of the screen, full-screen interstitials that screens show at moments of their
// choosing, and rewarded adverts that the player watches for a benefit. The service knows no
// benefits: a caller hands it a receiver and the name of the receiver's operation to run when the
// reward is earned, and grants the benefit there. The receiver also hears, by name:
//
//   "Ad_Move_Ng"           the rewarded advert failed to show (a new one is requested)
//   "Ad_Move_NoAd"         none was loaded when it asked (a new one is requested)
//   "Ad_Move_Close"        the rewarded advert closed, after the reward's operation if earned
//   "Ad_Interstitial_End"  the interstitial closed, or none was loaded (then in the same call)
//
// A receiver without such an operation ignores it. The advert network's events arrive on its
// worker thread and are posted to the main thread's queue, captured when the service is made,
// before they touch anything. While a rewarded advert plays the master volume is 0; it comes back
// to what it was when the advert opened.
//
// A receiver is bound to the advert shown for it: a request that finds no advert ready, or one
// already on the screen, is answered at once and changes nothing for the advert on the screen.
// Every advert object carries a generation, and only the events of the one this service showed
// are acted on: a replaced object's late callbacks are ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "game/state/BuildContext.hpp"
#include "game/state/SingletonBehaviour.hpp"

namespace whisk {

class AdMobManager : public SingletonBehaviour<AdMobManager> {
  public:
    static constexpr std::string_view Type_Name = "AdMobManager";
    static constexpr std::string_view Tag = "AdMobManager";
    // The banner's place: the full width of the screen along its bottom. Pieces that sit along
    // the bottom of a screen stand above it.
    static constexpr engine::AdSize Banner_Size =
        engine::AdSize::anchored_adaptive(engine::kScreenWidth);

    // The master volume it mutes and restores is the device's, which outlives every scene.
    explicit AdMobManager(engine::Audio& device);

    // The run's service, or null when the run has none (a test that starts past the logo).
    static AdMobManager* Live() { return Kept(); }

    bool Ad_test_Chk = true;  // the network's sample identifiers instead of the game's own
    std::string Android_appID, Android_Banner, Android_Interstitial, Android_Reward;
    std::string my_appID, my_Banner, my_Interstitial, my_Reward;  // in use, chosen at start
    std::string Test_Device;  // a registered test device, 32 hexadecimal digits, or empty

    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    std::shared_ptr<engine::MainQueue> currentContext;
    engine::ObjectRef _ad_load_obj;        // the cover while an interstitial opens
    engine::ObjectRef _interstitial_Show;  // who asked for the interstitial on the screen
    float _vol = 1;                        // the master volume while a rewarded advert plays
    engine::ObjectRef _reword_call_obj;    // who asked for the rewarded advert on the screen
    std::string _reword_message;           // its operation for the reward

    // nam is not used.
    void Banner_Show(int nam);
    void Banner_Hide();
    void Banner_Destroy();
    // Shows the interstitial for the receiver; with none loaded, or one on the screen already,
    // the receiver hears "Ad_Interstitial_End" in this call.
    void Interstitial_Show(engine::ObjectRef receiver, int nam);
    // Whether a rewarded advert is ready; when it is not, a new one is requested.
    bool Get_Reword_chk();
    void RequestAndLoadRewardedAd();
    // Shows the rewarded advert for the receiver, whose operation `msg` runs when the reward is
    // earned. With none ready the receiver hears "Ad_Move_NoAd" and a new one is requested; with
    // one on the screen already, it hears the same and the ready one waits.
    void Reword_Move_Start(engine::ObjectRef receiver, std::string msg, int nam);
    void RequestAndLoadInterstitialAd();
    void RequestBannerAd();

  protected:
    void awake() override;
    void start() override;

  private:
    // The forms that scripts call by name: no receiver, so what the receiver would hear is only
    // written down (the runner's `ads`).
    void interstitial_by_name(int nam);
    void ready_by_name();
    void rewarded_by_name(std::string msg);

    void load_set();
    void cover(bool on);
    void notify(const engine::ObjectRef& receiver, const std::string& op);
    // Hands work from any thread (the network's worker) to the main thread's queue; it runs
    // there while this service lives.
    using Relay = std::function<void(std::function<void(AdMobManager&)>)>;
    Relay relay();

    void rewarded_opening(uint64_t generation);
    void rewarded_earned(uint64_t generation);
    void rewarded_failed(uint64_t generation, const std::string& why);
    void rewarded_closed(uint64_t generation);
    void interstitial_closed(uint64_t generation);

    engine::Audio* device_;
    uint64_t rewarded_generation_ = 0;      // of rewardedAd
    uint64_t rewarded_on_screen_ = 0;       // of the one shown, until it closes; 0 for none
    uint64_t interstitial_generation_ = 0;  // of interstitialAd
    uint64_t interstitial_on_screen_ = 0;
    bool muted_ = false;  // the opening of the advert on the screen muted the sound
};

// The service as the logo scene holds it: the object "AdMobManager" (tagged so) with the loading
// cover "Ad_Load" on its own canvas, and the simulated network's adverts (AdNetworkView_Put).
void AdMob_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
