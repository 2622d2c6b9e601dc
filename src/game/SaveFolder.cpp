/*
 * Finds the newest save by walking the folder once; a directory that cannot be opened gives an
 * empty path.
 */
#include "game/SaveFolder.h"

#include <string>
#include <system_error>

namespace tritile {

std::filesystem::path SaveFolder::NewestSaveFile() const {
    std::filesystem::path newest;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("tritile-save-") || !name.ends_with(".json") || !it->is_regular_file(ec))
            continue;
        // Year-first dates sort as text: 2026-12-24 beats 2026-11-30.
        if (newest.empty() || name > newest.filename().string()) newest = it->path();
    }
    return newest;
}

}  // namespace tritile
