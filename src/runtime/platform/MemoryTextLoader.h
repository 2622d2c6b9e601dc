#pragma once
// Packed texts held in memory, for tests: Add("DataFile/Normal/1", "...") stands for DataFile/Normal/1.txt.
#include <map>

#include "runtime/platform/TextLoader.h"

namespace tritile {

class MemoryTextLoader : public TextLoader {
  public:
    void Add(const std::string& path, std::string text) { texts_[path] = std::move(text); }

    std::vector<NamedText> LoadFolder(const std::string& folder) override;
    std::optional<std::string> Load(const std::string& path) override;

  private:
    std::map<std::string, std::string> texts_;  // by path without extension
};

}  // namespace tritile
