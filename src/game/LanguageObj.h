#pragma once
// One entry of the language list offered to the player.
#include <memory>
#include <string>

#include "runtime/core/Ref.h"

namespace tritile {

class Sprite;
class LanguageItem;

struct LanguageObj {
    std::string code;                    // "en", "de", "pt-BR": how --language names it
    std::string name;                    // shown in the list, in the language itself
    std::shared_ptr<const Sprite> icon;  // the flag
    int languageIndex = 0;               // position of the language's table among the loaded ones
    Ref<LanguageItem> languageItem;      // the list row showing this entry, while there is one
};

}  // namespace tritile
