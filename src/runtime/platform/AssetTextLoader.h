#pragma once
// Reads the packed texts from the assets directory on disk. A text is a .json or a .txt file; when both exist
// under one name, the .json wins.
#include <filesystem>

#include "runtime/platform/TextLoader.h"

namespace tritile {

class AssetTextLoader : public TextLoader {
  public:
    explicit AssetTextLoader(const std::filesystem::path& assetsDir);

    std::vector<NamedText> LoadFolder(const std::string& folder) override;
    std::optional<std::string> Load(const std::string& path) override;

    const std::filesystem::path& root() const { return root_; }

  private:
    // The file for a relative path, if it is valid and (following links) still inside the assets.
    std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

    std::filesystem::path root_;
};

}  // namespace tritile
