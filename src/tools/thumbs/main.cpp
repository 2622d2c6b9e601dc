// tritile-thumbs [--columns N] WIDTH OUT.png IN.png...
// Each picture shrunk to WIDTH pixels across (its shape kept, averaged rather than sampled so text stays
// legible); several go on one sheet, N to a row (all of them by default), top-aligned with a gap between.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/render/SdlPtr.h"
#include "runtime/render/SurfaceOps.h"

namespace {

constexpr int kGap = 12;
constexpr Uint32 kSheetColour = 0xff202020;

int Usage() {
    std::cerr << "usage: tritile-thumbs [--columns N] WIDTH OUT.png IN.png...\n";
    return 2;
}

// Accepts only a whole number from 1 to 16384 filling the entire text: "12px" stops before the end
// and is refused. As 0 is refused as well, `columns` can use 0 for "not given".
bool ReadCount(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 && value <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tritile;
    std::vector<std::string> args(argv + 1, argv + argc);
    int columns = 0;
    if (args.size() >= 2 && args[0] == "--columns") {
        if (!ReadCount(args[1], columns)) return Usage();
        // With the option removed, width, output and inputs have the same positions either way.
        args.erase(args.begin(), args.begin() + 2);
    }
    int width = 0;
    // Three arguments are the least: the width, the output and one input, so `inputs` is never
    // empty and `columns` never 0 below.
    if (args.size() < 3 || !ReadCount(args[0], width)) return Usage();
    const std::string out = args[1];
    const std::vector<std::string> inputs(args.begin() + 2, args.end());
    if (columns == 0) columns = static_cast<int>(inputs.size());

    std::vector<SurfacePtr> thumbs;
    for (const std::string& path : inputs) {
        SurfacePtr loaded(IMG_Load(path.c_str()));
        if (!loaded) {
            std::cerr << path << ": " << IMG_GetError() << "\n";
            return 1;
        }
        SurfacePtr pixels = ConvertSurface(*loaded);
        // Multiplying before dividing keeps the proportion in integers: 400x300 at width 100 gives
        // 75. A very flat picture, such as 1000x2, would come to 0 and is held at 1.
        const int height = std::max(1, static_cast<int>(static_cast<long>(pixels->h) * width / pixels->w));
        thumbs.push_back(ScaleSurface(*pixels, width, height));
    }
    // A single picture is saved as it is, without a sheet or margin, whatever `columns` says.
    if (thumbs.size() == 1) {
        if (IMG_SavePNG(thumbs[0].get(), out.c_str()) != 0) {
            std::cerr << out << ": " << IMG_GetError() << "\n";
            return 1;
        }
        return 0;
    }

    const int count = static_cast<int>(thumbs.size());
    // Rounds up so that a partly filled last row counts: 5 pictures in 3 columns give 7 / 3 = 2
    // rows.
    const int rows = (count + columns - 1) / columns;
    std::vector<int> rowHeight(static_cast<std::size_t>(rows), 0);
    for (int i = 0; i < count; ++i) {
        // Pictures share a width but not a height, so each row is as high as its tallest one.
        int& tallest = rowHeight[static_cast<std::size_t>(i / columns)];
        tallest = std::max(tallest, thumbs[static_cast<std::size_t>(i)]->h);
    }
    int sheetHeight = kGap;
    for (int h : rowHeight) sheetHeight += h + kGap;
    // Columns that stay empty take no space: 2 pictures of width 100 with 6 columns asked for give
    // 2 * 112 + 12 = 236.
    const int sheetWidth = std::min(columns, count) * (width + kGap) + kGap;
    SurfacePtr sheet = CreateSurface(sheetWidth, sheetHeight);
    SDL_FillRect(sheet.get(), nullptr, kSheetColour);
    int top = kGap;
    for (int i = 0; i < count; ++i) {
        // At the first picture of each later row, `top` moves down by the height of the row just
        // finished plus a gap. With 3 columns, picture 3 adds `rowHeight[0]`.
        if (i > 0 && i % columns == 0) top += rowHeight[static_cast<std::size_t>(i / columns - 1)] + kGap;
        CopyPixels(*thumbs[static_cast<std::size_t>(i)], *sheet, kGap + (i % columns) * (width + kGap), top);
    }
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
        std::cerr << out << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}
