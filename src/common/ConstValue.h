#pragma once
// Numbers the whole game agrees on: the board grid, match and tray sizes, the daily bonus cycle, the level
// select pages and the screen ratio classes that pick a layout.
#include <array>
#include <string_view>

namespace tritile {

struct ConstValue {
    // One layer line of a level text is GRID_WIDTH rows of GRID_HEIGHT characters.
    static constexpr int GRID_WIDTH = 19;
    static constexpr int GRID_HEIGHT = 17;
    static constexpr int MAX_SELECT_SAME_TILE = 3;  // faces in a match
    // A tray holding this many tiles without a match loses the level.
    static constexpr int MAX_SLOT_TILE_CHECK_NORMAL = 6;
    static constexpr int MAX_SLOT_TILE_CHECK_DAILY = 5;
    static constexpr int MAX_DAILY_BONUS_GET = 9;  // gifts in one daily bonus cycle
    static constexpr int LEVELS_ONE_PAGE = 9;
    static constexpr int TOTAL_PAGE = 3;

    // Screen ratio (long side over short side) bounds of each layout class; index-aligned with the names.
    struct RatioRange {
        float min;
        float max;
    };
    static constexpr std::array<std::string_view, 4> nameRatioResolution{
        "Mobile Normal", "Mobile Ratio Large 2", "Tablet", "Window"};
    static constexpr std::array<RatioRange, 4> ratioResolution{
        RatioRange{1.6f, 1.88f}, RatioRange{1.98f, 2.5f}, RatioRange{1.3f, 1.51f}, RatioRange{0.f, 1.29f}};
    static_assert(nameRatioResolution.size() == ratioResolution.size());
};

}  // namespace tritile
