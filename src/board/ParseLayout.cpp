#include "board/ParseLayout.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/BoardGraph.h"
#include "board/Printable.h"

namespace tritile {

namespace {

constexpr std::size_t kLayerLength = BoardGraph::LAYER_LENGTH;
constexpr std::size_t kMinLines = BoardGraph::FIRST_LAYER_LINE + 1;

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A plain decimal such as 8 or 7.5; no sign, exponent or surrounding space.
bool IsDecimal(std::string_view s) {
    const std::size_t dot = s.find('.');
    if (dot == std::string_view::npos) return IsDigits(s);
    return IsDigits(s.substr(0, dot)) && IsDigits(s.substr(dot + 1));
}

std::string Quoted(std::string_view text) {
    return "\"" + Printable(text) + "\"";
}

std::string Cell(BoardGraph::Cell cell) {
    return "row " + std::to_string(cell.row) + " column " + std::to_string(cell.column);
}

// The board's size is read as a float, as the camera uses it: a number too large or too small for one is
// as unusable as no number. strtof, not from_chars: the browser's C++ library has no float from_chars; the
// text is a plain decimal by then, which reads the same in the C locale the game keeps.
float ReadSize(const LayoutLines::Line& line, const char* what, std::vector<LayoutFault>& faults) {
    const std::string_view text = line.text;
    const bool decimal = IsDecimal(text);
    float value = 0;
    bool overflow = false;
    if (decimal) {
        const std::string digits(text);
        errno = 0;
        value = std::strtof(digits.c_str(), nullptr);
        // A tiny number comes back as 0 or a denormal, also with ERANGE; only infinity is out of reach.
        overflow = errno == ERANGE && std::isinf(value);
    }
    if (decimal && !overflow && std::isfinite(value) && value > 0) return value;
    const bool tooLarge = decimal && overflow;
    faults.push_back({line.fileLine, std::string(what) + " " + Quoted(text) +
                                         (tooLarge ? " is too large" : " is not a positive decimal number")});
    return 0;
}

int ReadFaceCount(const LayoutLines::Line& line, int faceCount, std::vector<LayoutFault>& faults) {
    int faces = 0;
    const std::string_view text = line.text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), faces);
    const bool whole = IsDigits(text) && error == std::errc() && end == text.data() + text.size();
    if (whole && faces >= 1 && faces <= faceCount) return faces;
    faults.push_back({line.fileLine, "face count " + Quoted(text) + " is not a whole number from 1 to " +
                                         std::to_string(faceCount)});
    return 0;
}

// Returns the tiles of the line; reports a short line, ones past the grid and tiles sharing a cell.
int ReadLayer(const LayoutLines::Line& line, int layer, std::vector<LayoutFault>& faults) {
    const std::string_view text = line.text;
    // Made only for a fault: the catalogue checks every layer of every level at start-up.
    const auto where = [layer] { return "layer " + std::to_string(layer) + ": "; };
    if (text.size() < kLayerLength) {
        faults.push_back({line.fileLine, where() + "has " + std::to_string(text.size()) +
                                             " characters, a layer line needs " +
                                             std::to_string(kLayerLength)});
    }
    if (text.size() > kLayerLength) {
        const std::size_t extra = text.find('1', kLayerLength);
        if (extra != std::string_view::npos) {
            faults.push_back({line.fileLine, where() + "a tile at character " + std::to_string(extra + 1) +
                                                 ", past the grid's " + std::to_string(kLayerLength)});
        }
    }

    const int length = static_cast<int>(std::min(text.size(), kLayerLength));
    std::array<bool, kLayerLength> tile{};
    int tiles = 0;
    for (int k = 0; k < length; ++k) {
        tile[static_cast<std::size_t>(k)] = text[static_cast<std::size_t>(k)] == '1';
        tiles += tile[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    auto at = [&](int row, int column) {
        return row >= 0 && row < BoardGraph::GRID_WIDTH && column >= 0 && column < BoardGraph::GRID_HEIGHT &&
               tile[static_cast<std::size_t>(row * BoardGraph::GRID_HEIGHT + column)];
    };
    // Each overlapping pair once: look only right and down.
    constexpr std::array<std::array<int, 2>, 4> kLater = {{{0, 1}, {1, -1}, {1, 0}, {1, 1}}};
    for (int k = 0; k < length; ++k) {
        if (!tile[static_cast<std::size_t>(k)]) continue;
        const BoardGraph::Cell a = BoardGraph::CellOf(k);
        for (const auto& [dr, dc] : kLater) {
            if (!at(a.row + dr, a.column + dc)) continue;
            faults.push_back({line.fileLine, where() + "tiles at " + Cell(a) + " and " +
                                                 Cell({a.row + dr, a.column + dc}) + " overlap"});
        }
    }
    return tiles;
}

}  // namespace

std::span<const LayoutLines::Line> ParsedLayout::layers() const {
    if (lines.size() <= BoardGraph::FIRST_LAYER_LINE) return {};
    return std::span(lines).subspan(BoardGraph::FIRST_LAYER_LINE);
}

ParsedLayout ParseLayout(std::string_view text, int faceCount) {
    ParsedLayout layout;
    layout.lines = LayoutLines::Split(text);
    const auto& lines = layout.lines;
    std::vector<LayoutFault>& faults = layout.faults;
    // A carriage return is read as text: numbers stop parsing and a blank line becomes a short layer.
    if (const std::size_t cr = text.find('\r'); cr != std::string_view::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cr), '\n');
        faults.push_back({static_cast<int>(line), "carriage return: lines must end in a line feed alone"});
    }
    // Blank lines count for nothing only from the layers on: above them a blank line would shift the size
    // lines for a reader that counts every line.
    for (std::size_t i = 0; i < std::min(lines.size(), std::size_t{BoardGraph::FIRST_LAYER_LINE}); ++i) {
        if (lines[i].fileLine == static_cast<int>(i) + 1) continue;
        faults.push_back({static_cast<int>(i) + 1,
                          "blank line: the name, width, height and face count lines come first, one each"});
        break;
    }
    if (lines.size() < kMinLines) {
        faults.push_back({0, "has " + std::to_string(lines.size()) + " non-empty lines, needs at least " +
                                 std::to_string(kMinLines) + " (name, width, height, faces, a layer)"});
    }
    if (lines.size() > 1) layout.width = ReadSize(lines[1], "board width", faults);
    if (lines.size() > 2) layout.height = ReadSize(lines[2], "board height", faults);
    if (lines.size() > 3) layout.faceCount = ReadFaceCount(lines[3], faceCount, faults);

    const auto layers = layout.layers();
    for (std::size_t n = 0; n < layers.size(); ++n)
        layout.tiles += ReadLayer(layers[n], static_cast<int>(n + BoardGraph::FIRST_LAYER_LINE) - 2, faults);
    if (lines.size() >= kMinLines) {
        if (layout.tiles == 0) {
            faults.push_back({0, "has no tiles"});
        } else if (layout.tiles % 3 != 0) {
            faults.push_back({0, "has " + std::to_string(layout.tiles) + " tiles, not a multiple of 3"});
        }
    }
    return layout;
}

std::string DescribeFaults(const std::vector<LayoutFault>& faults) {
    // A layer line of nothing but tiles has a thousand overlaps; the first few tell the author enough.
    constexpr std::size_t kShown = 5;
    std::string joined;
    for (std::size_t i = 0; i < std::min(faults.size(), kShown); ++i) {
        if (!joined.empty()) joined += "; ";
        if (faults[i].line > 0) joined += "line " + std::to_string(faults[i].line) + ": ";
        joined += faults[i].message;
    }
    if (faults.size() > kShown) joined += "; and " + std::to_string(faults.size() - kShown) + " more";
    return joined;
}

}  // namespace tritile
