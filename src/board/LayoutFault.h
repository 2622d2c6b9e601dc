#pragma once
// One thing wrong with a level layout text, as the layout checks report it.
#include <string>

namespace tritile {

struct LayoutFault {
    int line = 0;  // 1-based line of the text, blank lines included; 0 for the text as a whole
    std::string message;
};

}  // namespace tritile
