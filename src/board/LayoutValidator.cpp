#include "board/LayoutValidator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "board/BoardGraph.h"
#include "board/LayoutLines.h"

namespace tritile {

namespace {

constexpr std::size_t kLayerLength = BoardGraph::LAYER_LENGTH;
constexpr int kMinLines = BoardGraph::FIRST_LAYER_LINE + 1;

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A plain decimal such as 8 or 7.5; no sign, exponent or surrounding space.
bool IsDecimal(std::string_view s) {
    const std::size_t dot = s.find('.');
    if (dot == std::string_view::npos) return IsDigits(s);
    return IsDigits(s.substr(0, dot)) && IsDigits(s.substr(dot + 1));
}

std::string Cell(BoardGraph::Cell cell) {
    return "row " + std::to_string(cell.row) + " column " + std::to_string(cell.column);
}

void CheckSize(const LayoutLines::Line& line, const char* what, std::vector<LayoutFault>& faults) {
    if (!IsDecimal(line.text) ||
        std::all_of(line.text.begin(), line.text.end(), [](char ch) { return ch == '0' || ch == '.'; })) {
        faults.push_back({line.fileLine, std::string(what) + " \"" + std::string(line.text) +
                                             "\" is not a positive decimal number"});
    }
}

void CheckFaceCount(const LayoutLines::Line& line, int faceCount, std::vector<LayoutFault>& faults) {
    int faces = 0;
    const auto [end, error] = std::from_chars(line.text.data(), line.text.data() + line.text.size(), faces);
    const bool whole =
        IsDigits(line.text) && error == std::errc() && end == line.text.data() + line.text.size();
    if (!whole || faces < 1 || faces > faceCount) {
        faults.push_back({line.fileLine, "face count \"" + std::string(line.text) +
                                             "\" is not a whole number from 1 to " +
                                             std::to_string(faceCount)});
    }
}

// Returns the tiles of the line; reports a short line, ones past the grid and tiles sharing a cell.
int CheckLayer(const LayoutLines::Line& line, int layer, std::vector<LayoutFault>& faults) {
    const std::string_view text = line.text;
    const std::string where = "layer " + std::to_string(layer) + ": ";
    if (text.size() < kLayerLength) {
        faults.push_back({line.fileLine, where + "has " + std::to_string(text.size()) +
                                             " characters, a layer line needs " +
                                             std::to_string(kLayerLength)});
    }
    if (text.size() > kLayerLength) {
        const std::size_t extra = text.find('1', kLayerLength);
        if (extra != std::string_view::npos) {
            faults.push_back({line.fileLine, where + "a tile at character " + std::to_string(extra + 1) +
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
            faults.push_back({line.fileLine, where + "tiles at " + Cell(a) + " and " +
                                                 Cell({a.row + dr, a.column + dc}) + " overlap"});
        }
    }
    return tiles;
}

}  // namespace

std::vector<LayoutFault> LayoutValidator::Check(std::string_view text, int faceCount) {
    std::vector<LayoutFault> faults;
    const std::vector<LayoutLines::Line> lines = LayoutLines::Split(text);
    // A carriage return is read as text: numbers stop parsing and a blank line becomes a short layer.
    if (const std::size_t cr = text.find('\r'); cr != std::string_view::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cr), '\n');
        faults.push_back({static_cast<int>(line), "carriage return: lines must end in a line feed alone"});
    }
    if (lines.size() < static_cast<std::size_t>(kMinLines)) {
        faults.push_back({0, "has " + std::to_string(lines.size()) + " non-empty lines, needs at least " +
                                 std::to_string(kMinLines) + " (name, width, height, faces, a layer)"});
    }
    if (lines.size() > 1) CheckSize(lines[1], "board width", faults);
    if (lines.size() > 2) CheckSize(lines[2], "board height", faults);
    if (lines.size() > 3) CheckFaceCount(lines[3], faceCount, faults);

    int tiles = 0;
    for (std::size_t n = BoardGraph::FIRST_LAYER_LINE; n < lines.size(); ++n)
        tiles += CheckLayer(lines[n], static_cast<int>(n) - 2, faults);
    if (lines.size() >= static_cast<std::size_t>(kMinLines)) {
        if (tiles == 0) {
            faults.push_back({0, "has no tiles"});
        } else if (tiles % 3 != 0) {
            faults.push_back({0, "has " + std::to_string(tiles) + " tiles, not a multiple of 3"});
        }
    }
    return faults;
}

std::vector<std::string> LayoutValidator::CheckNames(const std::vector<std::string>& names) {
    std::vector<std::string> faults;
    std::map<int, int> seen;  // number -> texts with it
    for (const std::string& name : names) {
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (!IsDigits(name) || name[0] == '0' || error != std::errc() || end != name.data() + name.size()) {
            faults.push_back("\"" + name + "\" is not a level number (1, 2, 3 ...)");
            continue;
        }
        if (++seen[number] == 2) faults.push_back("more than one text is named " + name);
    }
    const int last = seen.empty() ? 0 : seen.rbegin()->first;
    for (int n = 1; n < last; ++n)
        if (!seen.contains(n))
            faults.push_back("text " + std::to_string(n) + " is missing (texts run to " +
                             std::to_string(last) + ")");
    return faults;
}

}  // namespace tritile
