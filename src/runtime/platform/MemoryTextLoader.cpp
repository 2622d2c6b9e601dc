/*
 * Answers folder and single-text requests from a map of full paths, treating slashes in the keys
 * as folder levels.
 */
#include "runtime/platform/MemoryTextLoader.h"

namespace tritile {

std::vector<NamedText> MemoryTextLoader::LoadFolder(const std::string& folder) {
    std::vector<NamedText> texts;
    if (!IsValidPath(folder)) return texts;
    const std::string prefix = folder.empty() ? std::string() : folder + "/";
    for (const auto& [path, text] : texts_) {
        // With folder "a" the prefix is "a/": "a/x" gives the name "x", "ab/x" does not match, and
        // "a/b/x" leaves "b/x", which the slash test below drops as a deeper level.
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        std::string name = path.substr(prefix.size());
        if (name.find('/') == std::string::npos) texts.push_back({std::move(name), text});
    }
    return texts;  // the map's order of paths with one prefix is the order of their names
}

std::optional<std::string> MemoryTextLoader::Load(const std::string& path) {
    if (path.empty() || !IsValidPath(path)) return std::nullopt;
    auto it = texts_.find(path);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

}  // namespace tritile
