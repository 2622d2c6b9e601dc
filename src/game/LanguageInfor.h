#pragma once
// One loaded language: its name and its table of texts. A new one holds the English table.
#include <string>

#include "localization/LanguageData.h"
#include "runtime/platform/Json.h"

namespace tritile {

struct LanguageInfor {
    std::string name;
    LanguageData languageData;

    bool operator==(const LanguageInfor&) const = default;
};

TRITILE_JSON_RECORD(LanguageInfor, name, languageData)

}  // namespace tritile
