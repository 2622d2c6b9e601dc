/*
 * Checks a text path one part at a time, without touching any file.
 */
#include "runtime/platform/TextLoader.h"

namespace tritile {

bool TextLoader::IsValidPath(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t begin = 0;
    // The test includes equality so that "a/" still yields its empty last part at begin 2 and is
    // refused.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace tritile
