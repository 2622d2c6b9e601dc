#pragma once
// Every sound the game plays, by the name it asks for (the file name without ".wav").
#include <span>
#include <string_view>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class SoundCatalog {
  public:
    struct Entry {
        std::string_view name;
        SoundBuffer (*render)();
    };

    static std::span<const Entry> All();
    // Null for a name that is not in the catalog.
    static const Entry* Find(std::string_view name);
};

}  // namespace tritile
