#include "runtime/platform/AssetTextLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace tritile {

namespace fs = std::filesystem;

namespace {

// In order of preference.
constexpr const char* kTextExtensions[] = {".json", ".txt"};

int Preference(const fs::path& file) {
    const auto ext = file.extension().string();
    for (int i = 0; i < static_cast<int>(std::size(kTextExtensions)); ++i)
        if (ext == kTextExtensions[i]) return i;
    return -1;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks: the catalogue reads a few hundred texts at every start.
    std::string text;
    char block[1 << 14];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        text.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

bool IsInside(const fs::path& candidate, const fs::path& root) {
    const auto [rootEnd, candidateAt] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}

}  // namespace

AssetTextLoader::AssetTextLoader(const fs::path& assetsDir) : root_(assetsDir.lexically_normal()) {
    // "assets/" would otherwise end in an empty part that no file path shares
    if (root_.has_parent_path() && !root_.has_filename()) root_ = root_.parent_path();
}

std::optional<fs::path> AssetTextLoader::Resolve(const std::string& relative) const {
    if (!IsValidPath(relative)) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(root_, ec);
    if (ec) return std::nullopt;
    const fs::path target = fs::weakly_canonical(root / relative, ec);
    if (ec || !IsInside(target, root)) return std::nullopt;
    return target;
}

std::vector<NamedText> AssetTextLoader::LoadFolder(const std::string& folder) {
    std::vector<NamedText> texts;
    const auto dir = Resolve(folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return texts;

    struct Found {
        fs::path file;
        bool link = false;
    };
    std::map<std::string, Found> chosen;  // name -> preferred file
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        const fs::path& file = entry.path();
        const int preference = Preference(file);
        if (preference < 0 || !entry.is_regular_file(ec)) continue;
        const std::string name = file.stem().string();
        auto it = chosen.find(name);
        if (it == chosen.end() || preference < Preference(it->second.file))
            chosen[name] = {file, entry.is_symlink(ec) || ec};
    }
    for (const auto& [name, found] : chosen) {
        const std::string relative = (fs::path(folder) / found.file.filename()).string();
        if (!IsValidPath(relative)) continue;
        // Follow links only while they stay inside the assets; a plain file in the folder found inside
        // them is inside, and asking the file system again for every one of them cost more than reading.
        std::optional<fs::path> inside = *dir / found.file.filename();
        if (found.link) inside = Resolve(relative);
        if (!inside) continue;
        if (auto text = ReadFile(*inside)) texts.push_back({name, std::move(*text)});
    }
    // std::map already orders by name as a string
    return texts;
}

std::optional<std::string> AssetTextLoader::Load(const std::string& path) {
    if (path.empty()) return std::nullopt;
    for (const char* ext : kTextExtensions) {
        const auto file = Resolve(path + ext);
        std::error_code ec;
        if (file && fs::is_regular_file(*file, ec)) return ReadFile(*file);
    }
    return std::nullopt;
}

}  // namespace tritile
