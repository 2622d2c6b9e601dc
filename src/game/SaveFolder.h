#pragma once
// Where the settings' export writes its file and where their import looks for one: the data directory, the
// folder the player already has for the game. Provided to the scene by the program; a run without a data
// directory (a replay) has none, and the two buttons say so.
#include <filesystem>

namespace tritile {

struct SaveFolder {
    std::filesystem::path path;

    // The save file the import offers: the newest-named tritile-save-*.json there (names carry the date),
    // empty when there is none.
    std::filesystem::path NewestSaveFile() const;
};

}  // namespace tritile
