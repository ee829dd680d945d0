#pragma once
// Adverts, through an interface of the shape mobile advert services have: the service is
// initialised once with a request configuration; a banner view along an edge of the screen (load,
// show, hide, destroy), full-screen interstitials (load, is loaded, show; closed) and rewarded
// adverts (load, is loaded, show; loaded, opening, failed to show, earned, closed). Every kind
// also reports a load that was not filled, for the log.
//
// Behind the interface an advert network is simulated in this process; the game reaches no real
// one. A load is answered after the network's latency, filled with the chance of its fill rate. A
// rewarded advert plays for a fixed time, then earns its reward and closes by itself; by the
// network's chances, or as next_rewarded() says, it instead closes without the reward or fails to
// show. The player may close it before the reward (close_full_screen). An interstitial stays on
// the screen until the player closes it, which they may once its skip time has passed. One
// full-screen advert shows at a time. The network keeps time with the frames' real time; on iOS,
// with the pause-in-background option set, its clock stands still while the app is paused.
//
// The network knows nothing of how its adverts look: the game asks what is on the screen
// (banner(), full_screen()) and draws it, and hands the player's close back (close_full_screen).
// The sample identifiers (ad_samples) fill like any other unit, with test adverts.
//
// Events are raised on the network's worker thread, as a real service raises them on threads of
// its own: a handler hands its work to the main thread (engine/main_queue.hpp) and touches nothing
// else, the advert objects included. The network raises a frame's events while it steps and waits
// until they are raised, so that what a handler posts runs in the same frame, after the systems.
//
//   auto ad = engine::Ads::of(engine()).rewarded(unit_id);
//   ad->on_earned = [queue = engine().shared_main_queue(), owner = weak_from_this()](
//                       const engine::AdReward&) { queue->post(owner, [] { /* main thread */ }); };
//   ad->load({});
//   ...
//   if (ad->is_loaded()) ad->show();
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
// "banner", "interstitial", "rewarded".
const char* ad_format_name(AdFormat format);

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdRequestConfiguration {
    std::string child_directed_treatment = "unspecified";  // "true", "false" or "unspecified"
    std::vector<std::string> test_device_ids;
};

struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

enum class AdPosition { Top, Bottom };

struct AdSize {
    float width = 0, height = 0;
    // The full width given, at the height an anchored banner takes for it: 15.6 % of the width
    // in whole pixels (112 on the 720-pixel screen).
    static constexpr AdSize anchored_adaptive(float width) {
        return {width, static_cast<float>(static_cast<int>(width * 0.156f))};
    }
};

// The identifiers the network publishes for trying adverts out, and the test device id that
// stands for every simulator.
namespace ad_samples {
inline constexpr std::string_view App = "sample-app";
inline constexpr std::string_view Banner = "sample-banner";
inline constexpr std::string_view Interstitial = "sample-interstitial";
inline constexpr std::string_view Rewarded = "sample-rewarded";
inline constexpr std::string_view Keyword = "cats";
inline constexpr std::string_view Simulator = "SIMULATOR";
}  // namespace ad_samples

// How the simulated network behaves.
struct AdNetworkSettings {
    int fill_percent = 100;              // loads that are filled
    double latency_seconds = 1;          // from a load to its answer
    int fail_percent = 0;                // rewarded adverts that fail to show
    int close_percent = 0;               // rewarded adverts that close without their reward
    double rewarded_seconds = 15;        // a rewarded advert's length
    double skip_seconds = 5;             // an interstitial's time before it can be closed
    double banner_refresh_seconds = 60;  // a banner's turn before the next advert (or the retry
                                         // of a load that was not filled)
    int creatives = 1;                   // the adverts the network takes turns with
    uint32_t seed = 1;                   // of the chances
};

// How a rewarded advert that is shown ends.
enum class AdOutcome { Earn, Close, Fail };

class AdNetwork;

// What the three kinds share. The objects are made by Ads and used on the main thread only.
class Ad : public std::enable_shared_from_this<Ad> {
  public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() = default;

    AdFormat format() const { return format_; }
    const std::string& unit_id() const { return unit_id_; }
    // Asks the network for an advert; a load under way, or an advert loaded and not yet shown,
    // is left as it is. The simulated network fills every request alike, keywords or none.
    void load(const AdRequest& request);
    bool is_loaded() const;

    // Raised on the worker thread when a load is not filled, with why.
    std::function<void(const std::string&)> on_failed_to_load;
    std::function<void()> on_loaded;

  protected:
    Ad(std::weak_ptr<AdNetwork> network, AdFormat format, std::string unit_id)
        : network_(std::move(network)), format_(format), unit_id_(std::move(unit_id)) {}
    std::weak_ptr<AdNetwork> network_;

  private:
    friend class AdNetwork;
    enum class State { Idle, Loading, Loaded, Showing, Used, Destroyed };
    AdFormat format_;
    std::string unit_id_;
    State state_ = State::Idle;
    double due_ = 0;      // the network's time of the next answer (a load's, a banner's turn)
    int creative_ = 0;    // which advert the network filled it with
    bool shown_ = false;  // a banner the game asked to show
};

class BannerView : public Ad {
  public:
    BannerView(std::weak_ptr<AdNetwork> network, std::string unit_id, AdSize size,
               AdPosition position)
        : Ad(std::move(network), AdFormat::Banner, std::move(unit_id)),
          size_(size),
          position_(position) {}
    // On the screen once loaded, until hidden or destroyed.
    void show();
    void hide();
    void destroy();
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

  private:
    AdSize size_;
    AdPosition position_;
};

class InterstitialAd : public Ad {
  public:
    InterstitialAd(std::weak_ptr<AdNetwork> network, std::string unit_id)
        : Ad(std::move(network), AdFormat::Interstitial, std::move(unit_id)) {}
    // On the screen when loaded; with another full-screen advert showing, it closes at once.
    void show();
    void destroy();

    std::function<void()> on_closed;
};

class RewardedAd : public Ad {
  public:
    RewardedAd(std::weak_ptr<AdNetwork> network, std::string unit_id)
        : Ad(std::move(network), AdFormat::Rewarded, std::move(unit_id)) {}
    // On the screen when loaded; not loaded, or with another full-screen advert showing, it
    // fails to show.
    void show();

    std::function<void()> on_opening;
    std::function<void(const std::string&)> on_failed_to_show;
    std::function<void(const AdReward&)> on_earned;
    std::function<void()> on_closed;
};

class Ads : public System {
  public:
    // The engine's advert service, made on first use.
    static Ads& of(Engine& engine);
    explicit Ads(Engine& engine);
    ~Ads() override;
    void step(Engine& engine) override;

    // ---- the service ----
    // `done` (if any) is raised on the worker thread at the next step.
    void initialize(std::function<void()> done);
    void set_ios_app_pause_on_background(bool on);
    void set_request_configuration(AdRequestConfiguration configuration);
    const AdRequestConfiguration& request_configuration() const;
    std::shared_ptr<BannerView> banner_view(std::string unit_id, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> interstitial(std::string unit_id);
    std::shared_ptr<RewardedAd> rewarded(std::string unit_id);

    // ---- the simulated network ----
    void set_settings(const AdNetworkSettings& settings);
    const AdNetworkSettings& settings() const;
    // The next rewarded advert shown ends so, whatever the chances say.
    void next_rewarded(AdOutcome outcome);

    struct BannerOnScreen {
        int creative = 0;
        bool test = false;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
    };
    // The banner the player sees: the last one made that is loaded and shown.
    std::optional<BannerOnScreen> banner() const;

    struct FullScreen {
        AdFormat format = AdFormat::Rewarded;
        int creative = 0;
        bool test = false;
        double seconds_left = 0;  // to the reward, or to the close mark of an interstitial
        bool closable = false;    // the close mark works
        bool earned = false;      // the reward is given; it closes by itself
    };
    std::optional<FullScreen> full_screen() const;
    // The player's close: a rewarded advert before its reward closes without it; an interstitial
    // closes once its skip time has passed. Raised at the next step.
    void close_full_screen();

    // What the game asked and what the network raised, a line each ("rewarded load", "rewarded
    // earned"), with the lines the game adds (note), since the last call; the most recent 200.
    // For the script runner.
    void note(std::string line);
    std::vector<std::string> take_journal();

  private:
    std::shared_ptr<AdNetwork> network_;
};

}  // namespace engine
