/*
 * Packs square face pictures into one sheet with a text index, and reads the pair back into a map
 * from face text to cell. Write and Load must agree on the index line: the name in hex, then x, y
 * and side, parted by spaces. Face then makes sprites from the one loaded sheet by looking up the
 * cell.
 */
#include "runtime/render/FaceAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/render/PngFile.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace fs = std::filesystem;

namespace tritile {

namespace {

// The index names a face by its UTF-8 bytes in hex, so the file stays plain ASCII whatever the face.
std::string ToHex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // The byte must be unsigned: a negative char would shift to a negative index. Byte 240 gives
    // "F0".
    for (const unsigned char c : text) hex += {kDigits[c >> 4], kDigits[c & 15]};
    return hex;
}

// Takes only the capital digits ToHex writes. On false, `text` may already hold the bytes decoded
// before the bad digit.
bool FromHex(std::string_view hex, std::string& text) {
    if (hex.empty() || hex.size() % 2 != 0) return false;
    text.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int byte = 0;
        for (const char c : hex.substr(i, 2)) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            byte = byte * 16 + digit;
        }
        text += static_cast<char>(byte);
    }
    return true;
}

}  // namespace

bool FaceAtlas::In(const std::string& folder) {
    std::error_code ec;
    // With an error code, a folder that cannot be examined counts as having no atlas instead of
    // throwing.
    return fs::is_regular_file(fs::path(folder) / kPicture, ec) &&
           fs::is_regular_file(fs::path(folder) / kIndex, ec);
}

FaceAtlas FaceAtlas::Load(const std::string& folder) {
    const std::string picture = (fs::path(folder) / kPicture).string();
    const std::string index = (fs::path(folder) / kIndex).string();
    FaceAtlas atlas;
    atlas.pixels_ = ReadPng(picture);

    std::ifstream in(index);
    if (!in) throw SdlError("cannot read the face atlas index " + index);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string hex, face;
        SDL_Rect cell{};
        fields >> hex >> cell.x >> cell.y >> cell.w;
        cell.h = cell.w;
        // A short or non-numeric line fails the stream. A cell may touch the sheet's edge: x 90
        // with side 10 fits a width of 100.
        if (!fields || !FromHex(hex, face) || cell.x < 0 || cell.y < 0 || cell.w <= 0 ||
            cell.x + cell.w > atlas.pixels_->w || cell.y + cell.h > atlas.pixels_->h)
            throw SdlError(index + ":" + std::to_string(number) + ": not a face inside the atlas");
        // A face listed twice keeps its last cell.
        atlas.cells_[face] = cell;
    }
    return atlas;
}

void FaceAtlas::Write(const std::string& folder, const std::vector<std::pair<std::string, Sprite>>& faces) {
    // A near-square grid of cells as large as the largest face; each face keeps its own side.
    int cell = 1;
    for (const auto& [text, sprite] : faces) cell = std::max(cell, static_cast<int>(sprite.size().x));
    // At least one, so an empty list still makes a one-pixel sheet and never divides by zero
    // columns. Five faces take 3 columns and 2 rows.
    const int count = std::max<int>(1, static_cast<int>(faces.size()));
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    SurfacePtr sheet = CreateSurface(columns * cell, rows * cell);

    std::ostringstream index;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Sprite& sprite = faces[i].second;
        const int side = static_cast<int>(sprite.size().x);
        // Fills row by row: with 3 columns and cells of 100, face 4 lands at (100, 100).
        const int x = static_cast<int>(i) % columns * cell, y = static_cast<int>(i) / columns * cell;
        CopyPixels(*sprite.Rasterise(side, side), *sheet, x, y);
        index << ToHex(faces[i].first) << ' ' << x << ' ' << y << ' ' << side << '\n';
    }
    std::error_code ec;
    // An error here is not reported at once; without the folder, the index stream below cannot
    // open.
    fs::create_directories(folder, ec);
    const std::string picture = (fs::path(folder) / kPicture).string();
    WritePng(*sheet, picture);
    std::ofstream out(fs::path(folder) / kIndex);
    out << index.str();
    if (!out) throw SdlError("cannot write " + (fs::path(folder) / kIndex).string());
}

Sprite FaceAtlas::Face(std::string_view face) const {
    const auto cell = cells_.find(face);
    if (cell == cells_.end()) throw SdlError("the face atlas has no " + std::string(face));
    return Sprite::FromSheet("emoji:" + std::string(face), pixels_, cell->second);
}

}  // namespace tritile
