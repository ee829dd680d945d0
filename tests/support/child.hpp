#pragma once
// A child process for the tests that kill the game at a random moment. The child runs `body`,
// which calls `ready()` once its work is under way and then goes on until it is killed; the
// parent waits for that word, lets it run a little and kills it with SIGKILL, as the system
// kills an app.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

class Child {
  public:
    using Ready = std::function<void()>;

    explicit Child(const std::function<void(const Ready&)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const int out = fds[1];
            body([out] {
                const char c = 1;
                if (::write(out, &c, 1) != 1) ::_exit(3);
            });
            ::_exit(0);
        }
        ::close(fds[1]);
        ready_fd_ = fds[0];
    }
    ~Child() {
        if (ready_fd_ >= 0) ::close(ready_fd_);
        kill_now();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // True once the child said it is under way; false when it could not start or ended first.
    bool wait_ready() {
        char c = 0;
        return pid_ > 0 && ::read(ready_fd_, &c, 1) == 1;
    }
    // Kills the child after the delay and waits for it to end.
    void kill_after(std::chrono::microseconds delay) {
        std::this_thread::sleep_for(delay);
        kill_now();
    }

  private:
    void kill_now() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int ready_fd_ = -1;
};

}  // namespace test_support
