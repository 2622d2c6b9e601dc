#pragma once
// The packed texts the game reads: level layouts, daily challenges, the language table. Paths are relative to
// the assets, use '/' and carry no extension: "Language/Language" is Language/Language.json or .txt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tritile {

struct NamedText {
    std::string name;  // the file name without its extension
    std::string text;
    bool operator==(const NamedText&) const = default;
};

class TextLoader {
  public:
    virtual ~TextLoader() = default;

    // Every text directly in `folder`, sorted by name as a string ("10" before "2"). Empty when the folder is
    // missing or its path is not valid.
    virtual std::vector<NamedText> LoadFolder(const std::string& folder) = 0;
    // The text at `path`, or nothing when it is missing or the path is not valid.
    virtual std::optional<std::string> Load(const std::string& path) = 0;

    // A valid path stays inside the assets: relative, with no ".." part and no empty part. The empty folder
    // is the assets themselves.
    static bool IsValidPath(std::string_view path);
};

}  // namespace tritile
