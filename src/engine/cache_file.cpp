/*
 * Reads and writes whole files, plain or sealed. write_sealed puts a mark, the length and
 * content_hash after the bytes and hands them to write_file_atomically; read_sealed takes the file
 * from read_file and returns the content only if all three agree.
 */
#include "engine/cache_file.hpp"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr char kSealMark[8] = {'w', 'h', 's', 'k', 's', 'e', 'a', 'l'};
// 24 bytes: the mark, then the length at offset 8 and the hash at 16, the offsets read_sealed
// uses.
constexpr size_t kSealSize = sizeof kSealMark + 16;

uint64_t mix(uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdull;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ull;
    v ^= v >> 33;
    return v;
}

void put_u64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out += char((v >> (8 * i)) & 0xff);
}

uint64_t get_u64(const char* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

}  // namespace

uint64_t content_hash(std::string_view bytes) {
    // Starting from the size separates inputs whose padded tails look alike, such as "a" and "a"
    // followed by a zero byte.
    uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        // Words are taken in the host's byte order, so machines of different order get different
        // hashes.
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ mix(w)) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (size_t k = 0; i < bytes.size(); ++i, ++k) {
        tail |= uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * k);
    }
    // mix(0) is 0, so the + 1 lets an empty tail still stir the hash.
    return mix(h ^ mix(tail + 1));
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool write_file_atomically(const std::string& path, std::string_view bytes) {
    // Unique among the processes (the pid) and among this process's threads (the count).
    static std::atomic<uint64_t> count{0};
    const std::string part =
        path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so a full disk shows in the test below, before the
        // rename can replace the old file.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

bool write_sealed(const std::string& path, std::string_view bytes) {
    std::string sealed(bytes);
    sealed.append(kSealMark, sizeof kSealMark);
    put_u64(sealed, bytes.size());
    put_u64(sealed, content_hash(bytes));
    return write_file_atomically(path, sealed);
}

std::optional<std::string> read_sealed(const std::string& path) {
    std::optional<std::string> bytes = read_file(path);
    // Checked before the subtraction, which would wrap round for a file shorter than the seal.
    if (!bytes || bytes->size() < kSealSize) return std::nullopt;
    const size_t n = bytes->size() - kSealSize;
    const char* seal = bytes->data() + n;
    if (std::memcmp(seal, kSealMark, sizeof kSealMark) != 0) return std::nullopt;
    const uint64_t length = get_u64(seal + 8), hash = get_u64(seal + 16);
    if (length != n || hash != content_hash(std::string_view(*bytes).substr(0, n))) {
        return std::nullopt;
    }
    bytes->resize(n);
    return bytes;
}

}  // namespace engine
