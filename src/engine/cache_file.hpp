#pragma once
// Files that a run keeps for later runs (built sprite sheets, made sound effects) in a folder
// that several processes may use at the same time, as parallel test runs do. A file is written
// whole under a name of its own and then renamed into place, so a reader finds the old file, the
// new one or none, never a part of one. A sealed file also ends with its length and a hash of
// its bytes, so one that was damaged or cut short (a crash before the disk had it all) reads as
// missing and is made again rather than trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A fast 64-bit hash of the bytes, to tell a whole file from a damaged one (not for security).
uint64_t content_hash(std::string_view bytes);

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);
// Writes the bytes to path through a temporary file in the same folder; false, with path as it
// was, when something fails.
bool write_file_atomically(const std::string& path, std::string_view bytes);

// write_file_atomically with the length and the hash after the bytes.
bool write_sealed(const std::string& path, std::string_view bytes);
// The bytes of a sealed file without the seal; nothing when the file is missing, or its seal is
// missing or does not match what it holds.
std::optional<std::string> read_sealed(const std::string& path);

}  // namespace engine
