#include "board/LayoutLines.h"

namespace tritile {

std::vector<LayoutLines::Line> LayoutLines::Split(std::string_view text) {
    std::vector<Line> lines;
    int fileLine = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back({line, fileLine});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        ++fileLine;
    }
    return lines;
}

}  // namespace tritile
