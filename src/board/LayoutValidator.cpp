#include "board/LayoutValidator.h"

#include <map>

#include "board/LevelNumber.h"
#include "board/ParseLayout.h"
#include "board/Printable.h"

namespace tritile {

std::vector<LayoutFault> LayoutValidator::Check(std::string_view text, int faceCount) {
    return ParseLayout(text, faceCount).faults;
}

std::vector<std::string> LayoutValidator::CheckNames(const std::vector<std::string>& names) {
    std::vector<std::string> faults;
    std::map<int, int> seen;  // number -> texts with it
    for (const std::string& name : names) {
        const std::optional<int> number = LevelNumber(name);
        if (!number) {
            faults.push_back("\"" + Printable(name) + "\" is not a level number (1, 2, 3 ...)");
            continue;
        }
        if (++seen[*number] == 2) faults.push_back("more than one text is named " + name);
    }
    const int last = seen.empty() ? 0 : seen.rbegin()->first;
    for (int n = 1; n < last; ++n)
        if (!seen.contains(n))
            faults.push_back("text " + std::to_string(n) + " is missing (texts run to " +
                             std::to_string(last) + ")");
    return faults;
}

}  // namespace tritile
