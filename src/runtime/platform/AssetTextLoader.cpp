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
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

    std::map<std::string, fs::path> chosen;  // name -> preferred file
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        const fs::path& file = entry.path();
        const int preference = Preference(file);
        if (preference < 0 || !entry.is_regular_file(ec)) continue;
        const std::string name = file.stem().string();
        auto it = chosen.find(name);
        if (it == chosen.end() || preference < Preference(it->second)) chosen[name] = file;
    }
    for (const auto& [name, file] : chosen) {
        // Follow links only while they stay inside the assets.
        const auto inside = Resolve((fs::path(folder) / file.filename()).string());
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
