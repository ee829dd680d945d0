/*
 * Downloads over HTTPS with libcurl, each request on its own thread. get and get_picture both go
 * through start, which hands the worker what it needs; the worker calls fetch, works on the answer
 * if asked to, and posts the caller's function to the main queue. A worker shares only the queue,
 * the stop flag and its own finished flag with the client and takes no lock of the client's, so
 * threads can be joined while mutex_ is held. That mutex guards the list of workers, which is
 * cleared of ended threads on step and before a new request.
 */
#include "engine/http.hpp"

#include <SDL.h>
#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <string_view>

namespace engine {
namespace {

struct Transfer {
    std::string* body;
    size_t max_bytes;
    bool too_large = false;
    const std::atomic<bool>* stop;
};

// libcurl calls this for each piece of the body and fails the transfer when the result is not n.
// The cap is checked before the piece is added: with max_bytes 65536 and 65000 bytes held, 536
// more still fit and 537 do not.
size_t on_data(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body->size() + n > t->max_bytes) {
        t->too_large = true;
        return 0;  // ends the transfer with a write error
    }
    t->body->append(data, n);
    return n;
}

// A nonzero result makes libcurl abort the transfer. It is also called while no data arrives, so a
// stalled request notices the stop flag too.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* t = static_cast<Transfer*>(user);
    return t->stop && t->stop->load() ? 1 : 0;
}

void global_init() {
    // Not thread-safe itself, so it runs once on the thread that makes the client.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Http& Http::of(Engine& engine) {
    if (auto* h = engine.system<Http>()) return *h;
    return engine.add_system<Http>(engine);
}

Http::Http(Engine& engine) : queue_(engine.shared_main_queue()) {
    global_init();
}

Http::~Http() {
    // Set before the joins, so that on_progress ends the running transfers and the joins need not
    // wait for their time limits.
    stop_->store(true);
    std::lock_guard lock(mutex_);
    for (Worker& w : workers_) w.thread.join();
}

void Http::step(Engine& /*engine*/) {
    join_finished();
}

void Http::set_ca_file(std::string path) {
    ca_file_ = std::move(path);
}

void Http::get(Component& owner, HttpRequest request, Done done) {
    start(owner, std::move(request), std::move(done), nullptr);
}

void Http::get_picture(Component& owner, HttpRequest request, int max_width, int max_height,
                       Done done) {
    start(owner, std::move(request), std::move(done), [max_width, max_height](HttpResult& r) {
        if (!r.ok()) return;
        std::string why;
        r.picture = Image::decode_png(r.body, max_width, max_height, &why);
        if (!r.picture) {
            // Flagged as a failure so that ok() turns false, although status still holds the
            // server's 2xx.
            r.network_error = true;
            r.error = why;
        }
        r.body.clear();
    });
}

void Http::start(Component& owner, HttpRequest request, Done done,
                 std::function<void(HttpResult&)> finish) {
    join_finished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<Component> weak = owner.weak_from_this();
    // The worker gets its own copies or moved values, since it runs on after this call returns; a
    // later set_ca_file does not change a request already started.
    std::thread thread([queue = queue_, weak, request = std::move(request), done = std::move(done),
                        finish = std::move(finish), ca = ca_file_, stop = stop_,
                        finished]() mutable {
        HttpResult result = fetch(request, ca, stop.get());
        if (finish) finish(result);
        // SDL keeps an error text per thread (a damaged picture sets one); this thread ends here.
        SDL_TLSCleanup();
        queue->post(weak, [done = std::move(done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
        // Set after the post: once in_flight() reads 0, the answers are already in the queue, and
        // join_finished waits only for the thread to return.
        finished->store(true);
    });
    std::lock_guard lock(mutex_);
    workers_.push_back({std::move(thread), std::move(finished)});
}

void Http::join_finished() {
    std::lock_guard lock(mutex_);
    std::erase_if(workers_, [](Worker& w) {
        if (!w.finished->load()) return false;
        w.thread.join();
        return true;
    });
}

size_t Http::in_flight() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Worker& w : workers_) n += w.finished->load() ? 0 : 1;
    return n;
}

// True means that the answers are queued, not that their handlers have run; that takes a run of
// the main queue.
bool Http::wait_idle(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (in_flight() > 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

HttpResult Http::fetch(const HttpRequest& request, const std::string& ca_file,
                       const std::atomic<bool>* stop) {
    HttpResult result;
    if (!std::string_view(request.url).starts_with("https://")) {
        result.network_error = true;
        result.error = "only https addresses are fetched";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.network_error = true;
        result.error = "the HTTP client could not start";
        return result;
    }
    Transfer transfer{&result.body, request.max_bytes, false, stop};
    char error_text[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connect_seconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.total_seconds);
    // Keeps libcurl from using signals for its time limits, which do not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses early when the server announces a size over the cap; on_data counts the bytes of
    // answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_bytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only with progress switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "WhiskerAndWhisk");

    const CURLcode code = curl_easy_perform(curl);
    // Read before the cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK) {
        result.network_error = true;
        if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
            result.error =
                "the answer is larger than " + std::to_string(request.max_bytes) + " bytes";
        } else {
            result.error = error_text[0] ? error_text : curl_easy_strerror(code);
        }
        result.body.clear();
    } else if (result.status < 200 || result.status > 299) {
        result.http_error = true;
        result.error = "HTTP status " + std::to_string(result.status);
        result.body.clear();
    }
    return result;
}

}  // namespace engine
