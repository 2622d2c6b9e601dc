// A save file handed to the import: whatever is accepted must be what the game writes back, so that an
// export of the imported store reads as the very same entries.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "game/SaveFile.h"

using namespace tritile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveLimits limits;
    limits.record.levels = 200;
    limits.record.languages = 8;
    limits.record.themes = 8;
    limits.dailyLevels = 60;
    const auto read = SaveFile::Read(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    if (!read) return 0;
    std::map<std::string, std::string> entries(read.value.begin(), read.value.end());
    if (!entries.contains("DataInGame")) return 0;  // a save without a record is refused on export by design
    using namespace std::chrono;
    const auto text = SaveFile::Write(entries, year_month_day{year{2026}, December, day{24}}, limits);
    if (!text) std::abort();
    const auto again = SaveFile::Read(text.value, limits);
    if (!again || std::map<std::string, std::string>(again.value.begin(), again.value.end()) != entries)
        std::abort();
    return 0;
}
