#pragma once
// Where the game's store page is: a setting of the game, in the packed text "Config/Store"
// (assets/Config/Store.json), so a build for another store changes a file, not the code:
//
//   { "rateURL": "https://..." }
//
// No file or no link means no rating request. A text that cannot be read, or a link that is not a web
// address, is reported once and read as no link.
#include <string>

namespace tritile {

class Logger;
class TextLoader;

struct StoreSettings {
    static constexpr const char* kPath = "Config/Store";
    std::string rateURL;

    static StoreSettings Load(TextLoader* texts, const Logger& log);
};

}  // namespace tritile
