// The save file's bytes, as a crash, a full disk or a worn device may leave them: the input is
// the file, and after the line "==save.db-wal==" its write-ahead log, as a killed run leaves
// both. The store opens it (or keeps it aside as damaged), the game's state is started on it and
// checked, saved whole and checkpointed; when that save reached the file, the state started
// again from the file must come back the same.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "game/state/DateManager.hpp"
#include "state_load.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMark = "\n==save.db-wal==\n";

fs::path g_dir;

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_output(false);
    // Memory-backed where the system has it: the store writes and syncs with every input.
    const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    g_dir = base / ("whisk-fuzz-save-" + std::to_string(::getpid()));
    fs::create_directories(g_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t mark = input.find(kWalMark);
    std::error_code ec;
    fs::remove_all(g_dir, ec);
    fs::create_directories(g_dir);
    const std::string path = (g_dir / "save.db").string();
    write(path, input.substr(0, mark));
    if (mark != std::string_view::npos) write(path + "-wal", input.substr(mark + kWalMark.size()));

    fuzz::Loaded first;
    bool saved = false;
    {
        engine::Engine eng(std::make_unique<engine::SqliteStore>(path),
                           std::make_unique<engine::ManualClock>(0));
        first = fuzz::Start(eng);
        whisk::DateManager::DateSaveAll();
        // Nothing left waiting: the file holds the save.
        saved = eng.store().pending() == 0;
        eng.store().checkpoint();
    }
    if (saved) {
        engine::Engine eng(std::make_unique<engine::SqliteStore>(path),
                           std::make_unique<engine::ManualClock>(0));
        fuzz::Check_Again(first, fuzz::Start(eng));
    }
    engine::take_log_lines();
    return 0;
}
