#pragma once
// Web requests: a GET over HTTPS on a worker thread, its answer handed back on the main thread
// (engine/main_queue.hpp) and dropped when the component that asked is gone by then.
//
//   engine::Http::of(engine()).get(*this, {.url = list_url, .max_bytes = 64 * 1024},
//       [this](engine::HttpResult r) { if (r.ok()) use(r.body); else engine::log(r.error); });
//
// Only https addresses are fetched, and a redirect is followed only to another https address.
// The server's certificate is always verified, against the system's authorities or, when a
// file of authorities is named (a test's throwaway certificate), against that file alone. Every
// request has a time limit and a size cap; a picture is also checked and decoded on the worker.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/image.hpp"

namespace engine {

struct HttpRequest {
    std::string url;
    size_t max_bytes = 64 * 1024;  // a longer answer is cut off and counts as a network error
    long connect_seconds = 5;
    long total_seconds = 10;  // for the whole exchange, redirects included
};

struct HttpResult {
    std::string body;
    long status = 0;             // the last answer's HTTP status; 0 when none came
    bool network_error = false;  // no whole answer: refused, timed out, untrusted, too large ...
    bool http_error = false;     // an answer whose status is not 2xx
    std::string error;           // what went wrong, for the log; empty on success
    // A picture request's decoded picture, when the answer was a picture within the limits.
    std::optional<Image> picture;

    bool ok() const { return !network_error && !http_error; }
};

class Http : public System {
  public:
    // The engine's client, made on first use.
    static Http& of(Engine& engine);
    explicit Http(Engine& engine);
    // Stops the transfers still running and waits for their threads.
    ~Http() override;
    void step(Engine& engine) override;

    // The authorities that server certificates are checked against; "" for the system's.
    void set_ca_file(std::string path);
    const std::string& ca_file() const { return ca_file_; }

    using Done = std::function<void(HttpResult)>;
    // GET on a worker; `done` runs on the main thread while `owner` lives.
    void get(Component& owner, HttpRequest request, Done done);
    // The same for a PNG picture of at most max_width x max_height pixels: a damaged picture, or
    // one larger than that, comes back as an error.
    void get_picture(Component& owner, HttpRequest request, int max_width, int max_height,
                     Done done);

    // Requests whose worker has not finished yet.
    size_t in_flight() const;
    // Waits, in real time, until no request is in flight; false when `seconds` ran out first.
    bool wait_idle(double seconds) const;

    // One GET on the calling thread; `stop` ends it early when it turns true.
    static HttpResult fetch(const HttpRequest& request, const std::string& ca_file,
                            const std::atomic<bool>* stop = nullptr);

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void start(Component& owner, HttpRequest request, Done done,
               std::function<void(HttpResult&)> finish);
    void join_finished();

    std::shared_ptr<MainQueue> queue_;
    std::string ca_file_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace engine
