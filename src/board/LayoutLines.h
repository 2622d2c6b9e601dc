#pragma once
// A level layout text cut into its non-empty lines. Blank lines count for nothing: neither the line numbers
// the reader uses nor the layers.
#include <string_view>
#include <vector>

namespace tritile {

class LayoutLines {
  public:
    struct Line {
        std::string_view text;
        int fileLine = 0;  // 1-based line of the text, blank lines included, for messages to the author
    };

    // The views point into `text`, which must outlive them.
    static std::vector<Line> Split(std::string_view text);
};

}  // namespace tritile
