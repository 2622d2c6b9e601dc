#pragma once
// One loaded language: its name and its table of texts.
#include <memory>
#include <string>

namespace tritile {

struct LanguageData;  // the table itself belongs to the localisation

struct LanguageInfor {
    std::string name;
    std::shared_ptr<LanguageData> languageData;
};

}  // namespace tritile
