#pragma once
// --export-save FILE and --import-save FILE: the settings' export and import without the game's window,
// on the save in the data directory.
#include "app/CommandLine.h"
#include "game/SaveFile.h"

namespace tritile {

class KeyValueStore;
class TextLoader;

// What a save may index, read from the assets as the game would: the campaign and daily catalogues, the
// language tables, the board themes.
SaveLimits SaveLimitsOf(TextLoader& texts, const KeyValueStore& store);

// Prints one line; returns 0 when done, 2 when refused (the save unchanged) or the data directory unusable.
int RunSaveCommand(const CommandLine& options);

}  // namespace tritile
