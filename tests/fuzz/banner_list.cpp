// The own-title banner's list as a server may send it: any bytes up to the size its download
// takes. Every row kept is a line of the list, in order, with a link from that list that the
// browser may be given.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device.hpp"
#include "fuzz_check.hpp"
#include "game/services/Ad_Jisya_Manager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using whisk::Ad_Jisya_Manager;
    if (size > Ad_Jisya_Manager::List_Bytes_Max) return -1;
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const size_t lines = size_t(std::count(list.begin(), list.end(), '\n')) + 1;
    // Carriage returns are dropped wherever they stand, as the rows are read.
    std::string plain(list);
    std::erase(plain, '\r');
    int before = -1;
    for (const whisk::Ad_Jisya_Row& row : whisk::Ad_Jisya_Rows(list)) {
        FUZZ_CHECK(row.index > before && size_t(row.index) < lines, "row %d after %d of %zu lines",
                   row.index, before, lines);
        before = row.index;
        FUZZ_CHECK(engine::is_safe_link(row.link), "row %d", row.index);
        FUZZ_CHECK(plain.find(row.link) != std::string::npos, "row %d", row.index);
    }
    return 0;
}
