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
    // One message per gap, not per number: a name such as 2000000000 leaves a gap of two thousand million.
    const int last = seen.empty() ? 0 : seen.rbegin()->first;
    const std::string upTo = " (texts run to " + std::to_string(last) + ")";
    long long expected = 1;  // the next number due; one past the largest int after it
    for (const auto& [number, count] : seen) {
        if (number == expected + 1) {
            faults.push_back("text " + std::to_string(expected) + " is missing" + upTo);
        } else if (number > expected) {
            faults.push_back("texts " + std::to_string(expected) + " to " + std::to_string(number - 1) +
                             " are missing" + upTo);
        }
        expected = number + 1LL;
    }
    return faults;
}

}  // namespace tritile
