/*
 * Simulates an advert network inside the engine: adverts load after a delay, fill or fail by
 * chance, take the screen and report back through handlers. Ads makes the advert objects and
 * passes requests to one AdNetwork, which the adverts reach through a weak pointer. Requests
 * mostly set a state or join a queue; the work is done in AdNetwork::step, which moves the clock,
 * answers loads, opens what was shown and advances the advert on the screen. Handlers due are
 * gathered in order during the step and raised at its end on a worker thread, while the calling
 * thread waits for them.
 */
#include "engine/ads.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

namespace engine {
namespace {

// A journal line for the script runner, kept for this many lines.
constexpr size_t kJournalLines = 200;
// A rewarded advert whose reward is given stays this long with its thanks before it closes.
constexpr double kEarnedSeconds = 1;

bool is_sample(std::string_view unit) {
    return unit == ad_samples::Banner || unit == ad_samples::Interstitial ||
           unit == ad_samples::Rewarded;
}

// Raises batches of handlers on a thread of its own, one batch at a time, and waits until each
// has been raised.
class Raiser {
  public:
    Raiser() = default;
    Raiser(const Raiser&) = delete;
    Raiser& operator=(const Raiser&) = delete;
    ~Raiser() {
        {
            // The flag changes under the lock, so the worker cannot check it, miss the change and
            // then sleep through the notification.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // There is no thread to join if no batch was ever raised, as the first one starts it.
        if (thread_.joinable()) thread_.join();
    }

    // Blocks the caller until the last handler has returned. A handler must therefore not bring
    // about another raise(): the worker would wait for a batch that only it can finish.
    void raise(std::vector<std::function<void()>> batch) {
        if (batch.empty()) return;
        std::unique_lock lock(mutex_);
        // The new thread stops at the mutex held here until the wait below releases it, so it
        // finds the batch already in place.
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
        batch_ = std::move(batch);
        pending_ = true;
        // One condition variable serves both directions, so both sides wait with a condition of
        // their own and ignore wake-ups meant for the other.
        wake_.notify_all();
        wake_.wait(lock, [this] { return !pending_; });
    }

  private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stop_; });
            // Pending work goes before stopping: a batch handed over together with the stop flag
            // is still run, and the thread leaves at the next round.
            if (!pending_) return;
            std::vector<std::function<void()>> batch = std::move(batch_);
            // The handlers run without the lock. Only when the last has returned is pending_
            // cleared, and that is what lets raise() go on.
            lock.unlock();
            for (auto& fn : batch) fn();
            lock.lock();
            pending_ = false;
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> batch_;
    bool pending_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

const char* ad_format_name(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// The simulated network: every advert object's state, its clock and chances, the advert on the
// screen, and the worker that raises the events. Used on the main thread only; the worker runs
// nothing but copies of the handlers.
class AdNetwork {
  public:
    using State = Ad::State;

    // Only a weak pointer is kept, so the advert's life is up to whoever asked for it.
    void add(const std::shared_ptr<Ad>& ad) { ads_.push_back(ad); }

    // Starts a load unless one is running, finished, on its way to the screen or ruled out by
    // destroy. An advert that has been used or has failed may therefore ask again.
    void load(Ad& ad) {
        if (ad.state_ == State::Loading || ad.state_ == State::Loaded ||
            ad.state_ == State::Showing || ad.state_ == State::Destroyed) {
            return;
        }
        ad.state_ = State::Loading;
        // Only the due time is set here. Even with a latency of 0 the answer waits for the next
        // step, so on_loaded never arrives from inside load().
        ad.due_ = now_ + settings_.latency_seconds;
        journal(ad, "load");
    }

    void show(Ad& ad) {
        journal(ad, "show");
        if (ad.format() == AdFormat::Banner) {
            // A banner only raises its flag, so it may be shown before it is loaded and appears
            // once the load succeeds.
            ad.shown_ = true;
            return;
        }
        // Leaving Loaded at once makes is_loaded() false straight after show(), before the advert
        // has opened.
        if (ad.state_ == State::Loaded) ad.state_ = State::Showing;
        // Queued even when it was not loaded, because open() is what reports that failure for a
        // rewarded advert. The shared pointer keeps the advert alive until then.
        to_show_.push_back(ad.shared_from_this());
    }

    void hide(Ad& ad) {
        journal(ad, "hide");
        // The banner stays loaded and goes on refreshing while hidden, so showing it again needs
        // no new load.
        ad.shown_ = false;
    }

    void destroy(Ad& ad) {
        if (ad.state_ == State::Destroyed) return;
        journal(ad, "destroy");
        ad.state_ = State::Destroyed;
        // Takes the advert off the screen without going through closed(), so on_closed is not
        // raised.
        if (on_screen_.get() == &ad) on_screen_.reset();
    }

    // One turn of the simulation. The clock moves first, so that due times are judged by the new
    // time; then come the initialisation event, load answers, openings and the advert on the
    // screen, and the events are raised in that order.
    void step(double seconds) {
        now_ += seconds;
        if (init_pending_) {
            init_pending_ = false;
            if (init_done_) raised_.push_back(std::move(init_done_));
        }
        for (auto& weak : ads_) {
            std::shared_ptr<Ad> ad = weak.lock();
            if (!ad) continue;
            if (ad->state_ == State::Loading && now_ >= ad->due_) {
                answer(*ad);
            } else if (ad->format() == AdFormat::Banner && ad->state_ == State::Loaded &&
                       now_ >= ad->due_) {
                // A loaded banner changes its picture at each refresh with neither a handler nor a
                // journal line.
                ad->creative_ = next_creative();
                ad->due_ = now_ + settings_.banner_refresh_seconds;
            }
        }
        // Adverts that were let go are removed only after the loop, since erasing inside it would
        // upset the iteration.
        std::erase_if(ads_, [](const std::weak_ptr<Ad>& w) { return w.expired(); });
        for (auto& ad : std::exchange(to_show_, {})) open(ad);
        if (on_screen_) advance();
        // Raised last, when the loops above are done, and taken out of raised_ first, so that no
        // event is delivered twice.
        raiser_.raise(std::exchange(raised_, {}));
    }

    std::optional<Ads::BannerOnScreen> banner() const {
        // Searched from the newest, so of two loaded and shown banners the one made last is on the
        // screen.
        for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
            std::shared_ptr<Ad> ad = it->lock();
            if (!ad || ad->format() != AdFormat::Banner || ad->state_ != State::Loaded ||
                !ad->shown_) {
                continue;
            }
            const auto& view = static_cast<const BannerView&>(*ad);
            return Ads::BannerOnScreen{ad->creative_, is_sample(ad->unit_id()), view.size(),
                                       view.position()};
        }
        return std::nullopt;
    }

    std::optional<Ads::FullScreen> full_screen() const {
        if (!on_screen_) return std::nullopt;
        Ads::FullScreen f;
        f.format = on_screen_->format();
        f.creative = on_screen_->creative_;
        f.test = is_sample(on_screen_->unit_id());
        const double elapsed = now_ - shown_at_;
        if (f.format == AdFormat::Rewarded) {
            // Held at 0 once the time is up, as a rewarded advert stays a little longer after its
            // reward.
            f.seconds_left = std::max(0.0, settings_.rewarded_seconds - elapsed);
            // A rewarded advert can be closed from the start, at the price of the reward; an
            // interstitial only when its skip time has run out.
            f.closable = true;
            f.earned = earned_;
        } else {
            f.seconds_left = std::max(0.0, settings_.skip_seconds - elapsed);
            f.closable = f.seconds_left <= 0;
        }
        return f;
    }

    void close_full_screen() {
        // Only notes the wish, which the next step acts on. With nothing on the screen it is
        // dropped, so it cannot close a later advert.
        if (on_screen_) close_asked_ = true;
    }

    void journal(std::string line) {
        journal_.push_back(std::move(line));
        while (journal_.size() > kJournalLines) journal_.pop_front();
    }
    std::vector<std::string> take_journal() {
        std::vector<std::string> out(journal_.begin(), journal_.end());
        journal_.clear();
        return out;
    }

    AdNetworkSettings settings_;
    // Must stay below settings_: members are initialised in the order of declaration, and the
    // generator is seeded from it.
    std::mt19937 rng_{settings_.seed};
    // An outcome fixed in advance for one rewarded advert; while empty, chance decides.
    std::optional<AdOutcome> next_;
    AdRequestConfiguration configuration_;
    bool pause_on_background_ = false;
    std::function<void()> init_done_;
    // A flag apart from the handler, because initialisation may be asked for with an empty one.
    bool init_pending_ = false;

  private:
    void journal(const Ad& ad, std::string_view what) {
        journal(std::string(ad_format_name(ad.format())) + " " + std::string(what));
    }

    // Gives 0 to 99, so a fill of 100 percent always succeeds and one of 0 never does.
    int chance() { return static_cast<int>(rng_() % 100); }

    int next_creative() {
        // At least 1, to keep the remainder below from dividing by zero. With three creatives the
        // result runs 0, 1, 2, 0; the first remainder also brings the index back into range after
        // the number was lowered.
        const int n = std::max(1, settings_.creatives);
        const int c = next_creative_ % n;
        next_creative_ = (next_creative_ + 1) % n;
        return c;
    }

    void answer(Ad& ad) {
        std::string why;
        // A missing unit id fails before chance is asked, so it uses up no random number.
        if (ad.unit_id().empty()) {
            why = "no advert unit id";
        } else if (chance() >= settings_.fill_percent) {
            why = "no fill";
        }
        if (!why.empty()) {
            journal(ad, "failed-to-load " + why);
            // A banner asks again at its next turn, as banners refresh by themselves.
            if (ad.format() == AdFormat::Banner) {
                // The state stays Loading with a later due time, so step() answers the banner
                // again without a new load(). The other formats go back to Idle and must be asked.
                ad.due_ = now_ + settings_.banner_refresh_seconds;
            } else {
                ad.state_ = State::Idle;
            }
            if (ad.on_failed_to_load) {
                // Handler and reason are copied into the event, which then needs nothing from the
                // advert itself.
                raised_.push_back([fn = ad.on_failed_to_load, why] { fn(why); });
            }
            return;
        }
        ad.state_ = State::Loaded;
        ad.creative_ = next_creative();
        if (ad.format() == AdFormat::Banner) ad.due_ = now_ + settings_.banner_refresh_seconds;
        journal(ad, "loaded");
        if (ad.on_loaded) raised_.push_back(ad.on_loaded);
    }

    void fail_to_show(Ad& ad, const std::string& why) {
        journal(ad, "failed-to-show " + why);
        // The cast holds because open() calls this only for rewarded adverts.
        auto& rewarded = static_cast<RewardedAd&>(ad);
        if (rewarded.on_failed_to_show) {
            raised_.push_back([fn = rewarded.on_failed_to_show, why] { fn(why); });
        }
    }

    void open(const std::shared_ptr<Ad>& ad) {
        if (ad->state_ == State::Destroyed) return;
        const bool rewarded = ad->format() == AdFormat::Rewarded;
        if (ad->state_ != State::Showing) {
            // An interstitial that was not loaded is passed over without an event.
            if (rewarded) fail_to_show(*ad, "not loaded");
            return;
        }
        // One load is good for one showing. The advert counts as used even if it fails below, and
        // needs a new load().
        ad->state_ = State::Used;
        if (on_screen_) {
            if (rewarded) {
                fail_to_show(*ad, "another advert is on the screen");
            } else {
                // An interstitial that finds the screen taken is reported as closed at once, so a
                // caller waiting for that event goes on.
                closed(*ad);
            }
            return;
        }
        if (rewarded) {
            if (next_) {
                outcome_ = *next_;
            } else if (chance() < settings_.fail_percent) {
                outcome_ = AdOutcome::Fail;
            } else if (chance() < settings_.close_percent) {
                outcome_ = AdOutcome::Close;
            } else {
                outcome_ = AdOutcome::Earn;
            }
            // The fixed outcome holds for one advert only, whatever it was.
            next_.reset();
            if (outcome_ == AdOutcome::Fail) {
                fail_to_show(*ad, "the advert could not be played");
                return;
            }
        }
        on_screen_ = ad;
        shown_at_ = now_;
        earned_ = false;
        // Clears a close request left from before, which would otherwise shut this advert at its
        // first turn.
        close_asked_ = false;
        if (rewarded) {
            journal(*ad, "opening");
            auto& r = static_cast<RewardedAd&>(*ad);
            if (r.on_opening) raised_.push_back(r.on_opening);
        }
    }

    void advance() {
        const double elapsed = now_ - shown_at_;
        // The request is taken each step whether or not it can be met. With a skip time of 5
        // seconds, one made at 2 is forgotten and must be repeated after 5.
        const bool asked = std::exchange(close_asked_, false);
        if (on_screen_->format() == AdFormat::Interstitial) {
            if (asked && elapsed >= settings_.skip_seconds) close_screen();
            return;
        }
        if (earned_) {
            // With 30 rewarded seconds the reward comes at 30 and the advert closes by itself at
            // 31, or earlier when asked.
            if (asked || elapsed >= settings_.rewarded_seconds + kEarnedSeconds) close_screen();
            return;
        }
        // A viewer who gives up does so halfway.
        if (asked || (outcome_ == AdOutcome::Close && elapsed >= settings_.rewarded_seconds / 2)) {
            // Closing before the reward raises on_closed alone. A request is looked at before the
            // time, so one that arrives in the very step that would earn the reward still forfeits
            // it.
            close_screen();
        } else if (elapsed >= settings_.rewarded_seconds) {
            // Closing is left to a later step even if this one was very long, so on_earned comes
            // in an earlier batch than on_closed.
            earned_ = true;
            journal(*on_screen_, "earned");
            auto& r = static_cast<RewardedAd&>(*on_screen_);
            if (r.on_earned) raised_.push_back([fn = r.on_earned] { fn(AdReward{}); });
        }
    }

    void close_screen() {
        // Moving the pointer out frees the screen and keeps the advert alive until its handler has
        // been copied.
        std::shared_ptr<Ad> ad = std::move(on_screen_);
        closed(*ad);
    }

    // For the two full-screen formats only; banners never get here, since show() does not queue
    // them.
    void closed(Ad& ad) {
        journal(ad, "closed");
        std::function<void()> fn = ad.format() == AdFormat::Rewarded
                                       ? static_cast<RewardedAd&>(ad).on_closed
                                       : static_cast<InterstitialAd&>(ad).on_closed;
        if (fn) raised_.push_back(std::move(fn));
    }

    // Seconds added up from the steps, so due times stand still while no step is made.
    double now_ = 0;
    std::vector<std::weak_ptr<Ad>> ads_;        // in the order they were made
    std::vector<std::shared_ptr<Ad>> to_show_;  // shown since the last step
    std::shared_ptr<Ad> on_screen_;             // kept while it shows, whoever else lets it go
    double shown_at_ = 0;
    AdOutcome outcome_ = AdOutcome::Earn;
    bool earned_ = false;
    bool close_asked_ = false;
    int next_creative_ = 0;
    std::deque<std::string> journal_;
    std::vector<std::function<void()>> raised_;  // this step's events, in order
    Raiser raiser_;
};

// ---- the advert objects ----

void Ad::load(const AdRequest& /*request*/) {
    // The weak pointer lets an advert outlive the service: its calls then do nothing, here and in
    // the methods below.
    if (auto n = network_.lock()) n->load(*this);
}

bool Ad::is_loaded() const {
    return state_ == State::Loaded;
}

void BannerView::show() {
    if (auto n = network_.lock()) n->show(*this);
}

void BannerView::hide() {
    if (auto n = network_.lock()) n->hide(*this);
}

void BannerView::destroy() {
    if (auto n = network_.lock()) n->destroy(*this);
}

void InterstitialAd::show() {
    if (auto n = network_.lock()) n->show(*this);
}

void InterstitialAd::destroy() {
    if (auto n = network_.lock()) n->destroy(*this);
}

void RewardedAd::show() {
    if (auto n = network_.lock()) n->show(*this);
}

// ---- the service ----

Ads& Ads::of(Engine& engine) {
    // The service is made at its first use and found again afterwards.
    if (auto* a = engine.system<Ads>()) return *a;
    return engine.add_system<Ads>(engine);
}

Ads::Ads(Engine& /*engine*/) : network_(std::make_shared<AdNetwork>()) {}

Ads::~Ads() = default;

void Ads::step(Engine& engine) {
    // On iOS in the background, with the setting on, the whole network stands still: the clock
    // stops, loads stay unanswered and no handler is raised.
    if (network_->pause_on_background_ && engine.in_background() &&
        engine.device().platform() == Platform::Ios) {
        return;
    }
    // Unscaled time, so slowing or stopping the game's clock does not hold up an advert.
    network_->step(engine.time().unscaled_delta);
}

void Ads::initialize(std::function<void()> done) {
    network_->journal("initialise");
    // The handler is called in the next step. A second call before that replaces it, and the first
    // is never run.
    network_->init_done_ = std::move(done);
    network_->init_pending_ = true;
}

void Ads::set_ios_app_pause_on_background(bool on) {
    network_->pause_on_background_ = on;
}

void Ads::set_request_configuration(AdRequestConfiguration configuration) {
    // Written before the move below, which empties the configuration it reads from.
    network_->journal("configure child-directed " + configuration.child_directed_treatment + ", " +
                      std::to_string(configuration.test_device_ids.size()) + " test devices");
    network_->configuration_ = std::move(configuration);
}

const AdRequestConfiguration& Ads::request_configuration() const {
    return network_->configuration_;
}

std::shared_ptr<BannerView> Ads::banner_view(std::string unit_id, AdSize size,
                                             AdPosition position) {
    // Made as a shared object because the network holds it weakly and the caller alone keeps it;
    // dropping the pointer takes the banner away.
    auto ad = std::make_shared<BannerView>(network_, std::move(unit_id), size, position);
    network_->add(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> Ads::interstitial(std::string unit_id) {
    auto ad = std::make_shared<InterstitialAd>(network_, std::move(unit_id));
    network_->add(ad);
    return ad;
}

std::shared_ptr<RewardedAd> Ads::rewarded(std::string unit_id) {
    auto ad = std::make_shared<RewardedAd>(network_, std::move(unit_id));
    network_->add(ad);
    return ad;
}

void Ads::set_settings(const AdNetworkSettings& settings) {
    // Reseeded only when the seed differs, so changing another setting does not restart the run of
    // chances. The comparison needs the old settings and must come before the assignment.
    if (settings.seed != network_->settings_.seed) network_->rng_.seed(settings.seed);
    network_->settings_ = settings;
}

const AdNetworkSettings& Ads::settings() const {
    return network_->settings_;
}

void Ads::next_rewarded(AdOutcome outcome) {
    // Waits until a loaded rewarded advert gets the screen; one that was not loaded, or finds the
    // screen taken, does not use it up.
    network_->next_ = outcome;
}

std::optional<Ads::BannerOnScreen> Ads::banner() const {
    return network_->banner();
}

std::optional<Ads::FullScreen> Ads::full_screen() const {
    return network_->full_screen();
}

void Ads::close_full_screen() {
    network_->close_full_screen();
}

void Ads::note(std::string line) {
    network_->journal(std::move(line));
}

std::vector<std::string> Ads::take_journal() {
    return network_->take_journal();
}

}  // namespace engine
