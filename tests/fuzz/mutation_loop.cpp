// The fuzz targets' driver where libFuzzer is not linked in (the g++ builds of ./test and of the
// asan preset, and any machine without clang): every file given, and every file in a folder
// given, is run as it is; then inputs made from them by seeded random mutations, until -runs
// inputs have run or -max_total_time seconds have passed. Without coverage to steer it, it finds
// only what lies near the seeds, so the long runs are libFuzzer's (scripts/fuzz); this loop keeps
// the kept crashers and the seeds' neighbourhood checked with every test run. The flags carry
// libFuzzer's names, so one command line serves both drivers. The input that crashes is written
// to crash-<target> in the working folder.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// The input now running and where it goes if it brings the process down: plain memory, as the
// handlers below run in a dying process.
const Bytes* g_current = nullptr;
char g_crash_path[512] = "crash-input";

void keep_current() {
    if (!g_current) return;
    const int fd = ::open(g_crash_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const char* p = g_current->data();
    size_t left = g_current->size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= size_t(n);
    }
    ::close(fd);
    static constexpr char kSaid[] = "the input that crashed is kept as ";
    [[maybe_unused]] ssize_t said = ::write(2, kSaid, sizeof kSaid - 1);
    said = ::write(2, g_crash_path, std::strlen(g_crash_path));
    said = ::write(2, "\n", 1);
}

void on_fatal_signal(int sig) {
    keep_current();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

struct Options {
    long long runs = -1;  // inputs to run, the files included; -1: no limit
    double max_total_time = 0;
    uint32_t seed = 1;
    size_t max_len = 0;  // 0: the largest file, at least 4096 bytes
    std::string dict;
    std::vector<std::string> inputs;
};

bool flag(std::string_view arg, std::string_view name, std::string& value) {
    if (!arg.starts_with(name) || arg.size() <= name.size() || arg[name.size()] != '=')
        return false;
    value = std::string(arg.substr(name.size() + 1));
    return true;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string v;
        if (flag(a, "-runs", v)) {
            o.runs = std::stoll(v);
        } else if (flag(a, "-max_total_time", v)) {
            o.max_total_time = std::stod(v);
        } else if (flag(a, "-seed", v)) {
            o.seed = static_cast<uint32_t>(std::stoul(v));
        } else if (flag(a, "-max_len", v)) {
            o.max_len = std::stoul(v);
        } else if (flag(a, "-dict", v)) {
            o.dict = v;
        } else if (a.starts_with('-')) {
            std::fprintf(stderr, "%s: %s is libFuzzer's alone; ignored\n", argv[0], argv[i]);
        } else {
            o.inputs.emplace_back(a);
        }
    }
    return o;
}

Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The files given, those in folders sorted by name, so a seed reproduces a run.
std::vector<Bytes> read_inputs(const std::vector<std::string>& paths) {
    std::vector<Bytes> out;
    for (const std::string& p : paths) {
        std::vector<fs::path> files;
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p)) {
                if (e.is_regular_file()) files.push_back(e.path());
            }
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(p)) {
            files.emplace_back(p);
        } else {
            std::fprintf(stderr, "no input at %s\n", p.c_str());
        }
        for (const fs::path& f : files) out.push_back(read_file(f));
    }
    return out;
}

// Tokens in libFuzzer's dictionary form, one a line: name="text" or "text", with \\, \" and \xAB.
std::vector<Bytes> read_dict(const std::string& path) {
    std::vector<Bytes> out;
    if (path.empty()) return out;
    std::istringstream lines(read_file(path));
    for (std::string line; std::getline(lines, line);) {
        const size_t open = line.find('"'), close = line.rfind('"');
        if (line.starts_with('#') || open == std::string::npos || close <= open) continue;
        Bytes token;
        for (size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close) {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        if (!token.empty()) out.push_back(token);
    }
    return out;
}

class Mutator {
  public:
    Mutator(uint32_t seed, const std::vector<Bytes>& inputs, std::vector<Bytes> dict,
            size_t max_len)
        : rng_(seed), inputs_(inputs), dict_(std::move(dict)), max_len_(max_len) {}

    // A few mutations stacked on one input.
    Bytes make(const Bytes& from) {
        Bytes b = from;
        const int steps = 1 << below(4);
        for (int i = 0; i < steps; ++i) mutate(b);
        if (b.size() > max_len_) b.resize(max_len_);
        return b;
    }

  private:
    size_t below(size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_);
    }
    char byte() { return static_cast<char>(below(256)); }

    void mutate(Bytes& b) {
        switch (below(10)) {
            case 0:  // erase a few bytes
                if (!b.empty()) {
                    const size_t at = below(b.size());
                    b.erase(at, 1 + below(std::min<size_t>(16, b.size() - at)));
                }
                break;
            case 1: {  // insert random or repeated bytes
                const size_t at = below(b.size() + 1), n = 1 + below(8);
                const bool repeat = below(2) == 0;
                const char c = byte();
                Bytes ins;
                for (size_t i = 0; i < n; ++i) ins += repeat ? c : byte();
                b.insert(at, ins);
                break;
            }
            case 2:  // one byte set anew
                if (!b.empty()) b[below(b.size())] = byte();
                break;
            case 3:  // one bit flipped
                if (!b.empty()) b[below(b.size())] ^= static_cast<char>(1 << below(8));
                break;
            case 4:  // a number at the edge of a range, 1, 2, 4 or 8 bytes, either byte order
                binary_integer(b);
                break;
            case 5:  // a number written in digits changed
                ascii_integer(b);
                break;
            case 6:  // a part copied over or into another place
                if (!b.empty()) {
                    const size_t from = below(b.size());
                    const Bytes part =
                        b.substr(from, 1 + below(std::min<size_t>(64, b.size() - from)));
                    place(b, part);
                }
                break;
            case 7: {  // a part of another input
                const Bytes& other = inputs_[below(inputs_.size())];
                if (!other.empty()) {
                    const size_t from = below(other.size());
                    place(b, other.substr(from,
                                          1 + below(std::min<size_t>(256, other.size() - from))));
                }
                break;
            }
            case 8:  // a token of the dictionary
                if (!dict_.empty()) place(b, dict_[below(dict_.size())]);
                break;
            case 9:  // cut short
                if (!b.empty()) b.resize(below(b.size()));
                break;
        }
    }

    void place(Bytes& b, const Bytes& part) {
        const size_t at = below(b.size() + 1);
        if (below(2) == 0 || at + part.size() > b.size()) {
            b.insert(at, part);
        } else {
            b.replace(at, part.size(), part);
        }
    }

    void binary_integer(Bytes& b) {
        static constexpr std::array<uint64_t, 14> kEdges = {0,
                                                            1,
                                                            0x7f,
                                                            0x80,
                                                            0xff,
                                                            0x7fff,
                                                            0x8000,
                                                            0xffff,
                                                            0x7fffffff,
                                                            0x80000000,
                                                            0xffffffff,
                                                            0x7fffffffffffffff,
                                                            0x8000000000000000,
                                                            0xffffffffffffffff};
        const size_t width = size_t(1) << below(4);
        if (b.size() < width) return;
        uint64_t v = kEdges[below(kEdges.size())];
        if (below(4) == 0) v += below(3) - 1;
        const size_t at = below(b.size() - width + 1);
        const bool big_endian = below(2) == 0;
        for (size_t i = 0; i < width; ++i) {
            const size_t shift = 8 * (big_endian ? width - 1 - i : i);
            b[at + i] = static_cast<char>((v >> shift) & 0xff);
        }
    }

    void ascii_integer(Bytes& b) {
        static constexpr std::array<std::string_view, 10> kNumbers = {"0",
                                                                      "-1",
                                                                      "1",
                                                                      "2147483647",
                                                                      "2147483648",
                                                                      "-2147483649",
                                                                      "9223372036854775807",
                                                                      "-9223372036854775808",
                                                                      "18446744073709551616",
                                                                      "99999999999999999999999"};
        if (b.empty()) return;
        size_t at = below(b.size());
        while (at < b.size() && (b[at] < '0' || b[at] > '9')) ++at;
        if (at == b.size()) return;
        size_t end = at;
        while (end < b.size() && b[end] >= '0' && b[end] <= '9') ++end;
        if (at > 0 && b[at - 1] == '-') --at;
        const std::string number = below(2) == 0 ? std::string(kNumbers[below(kNumbers.size())])
                                                 : std::to_string(below(1000000));
        b.replace(at, end - at, number);
    }

    std::mt19937 rng_;
    const std::vector<Bytes>& inputs_;
    std::vector<Bytes> dict_;
    size_t max_len_;
};

int run_one(const Bytes& input) {
    g_current = &input;
    const int rc =
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    g_current = nullptr;
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const Options o = parse(argc, argv);
    const std::string name = fs::path(argv[0]).filename().string();
    std::snprintf(g_crash_path, sizeof g_crash_path, "crash-%s", name.c_str());
    for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, on_fatal_signal);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(keep_current);
#endif

    const std::vector<Bytes> inputs = read_inputs(o.inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no inputs to start from\n", name.c_str());
        return 1;
    }
    size_t max_len = o.max_len;
    if (max_len == 0) {
        max_len = 4096;
        for (const Bytes& b : inputs) max_len = std::max(max_len, b.size());
    }

    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long runs = 0;
    for (const Bytes& b : inputs) {
        run_one(b);
        ++runs;
    }
    Mutator mutator(o.seed, inputs, read_dict(o.dict), max_len);
    Bytes last;
    std::mt19937 pick(o.seed ^ 0x9e3779b9u);
    while ((o.runs < 0 || runs < o.runs) &&
           (o.max_total_time <= 0 || seconds() < o.max_total_time)) {
        // Half from a file as given, half one step further from the input before.
        const Bytes& base = last.empty() || pick() % 2 == 0 ? inputs[pick() % inputs.size()] : last;
        last = mutator.make(base);
        run_one(last);
        ++runs;
    }
    std::fprintf(
        stderr,
        "%s: %lld inputs (%zu files, %lld made from them) in %.1f s, seed %u: none crashed\n",
        name.c_str(), runs, inputs.size(), runs - static_cast<long long>(inputs.size()), seconds(),
        o.seed);
    return 0;
}
