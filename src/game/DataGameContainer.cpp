/*
 * Turns each folder of packaged texts into a list of level descriptors. A text must pass three
 * checks in turn (its name, its layout, its board size) before it joins the list; the list is then
 * sorted and trimmed until position and id agree. A missing loader leaves the list empty, while a
 * missing store costs only the stats.
 */
#include "game/DataGameContainer.h"

#include <algorithm>

#include "board/LevelNumber.h"
#include "board/ParseLayout.h"
#include "board/Printable.h"
#include "board/TileDataContainer.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/TextLoader.h"

namespace tritile {

void DataGameContainer::Initialized() {
    CreateLevel(levelsNormalData, pathLevelNormal, GameMode::NORMAL);
    CreateLevel(levelsDailyData, pathLevelDaily, GameMode::DAILY);
}

void DataGameContainer::CreateLevel(Levels& levels, const std::string& path, GameMode /*gameMode*/) {
    // Cleared before the loader is looked up, so a failed load leaves an empty list and not the
    // previous one.
    levels.clear();
    TextLoader* loader = scene().Service<TextLoader>();
    if (!loader) {
        log().Error("[DataGameContainer] no packaged-text loader; " + path + " gives no levels");
        return;
    }
    const MemoryKeyValueStore noStats;
    const KeyValueStore* store = scene().Service<KeyValueStore>();
    if (!store) {
        log().Warning("[DataGameContainer] no store; the levels of " + path + " show no stats");
        store = &noStats;
    }
    const int faceCount = static_cast<int>(TileDataContainer::GameFaces().size());
    // Only logs: each caller must itself skip or remove the level.
    auto leaveOut = [&](const std::string& name, const std::string& fault) {
        log().Error("[DataGameContainer] " + path + "/" + Printable(name) + " left out: " + fault);
    };

    std::vector<NamedText> texts = loader->LoadFolder(path);
    levels.reserve(texts.size());
    for (NamedText& text : texts) {
        const std::optional<int> number = LevelNumber(text.name);
        if (!number) {
            leaveOut(text.name, "its name is not a level number (1, 2, 3 ...)");
            continue;
        }
        if (const ParsedLayout layout = ParseLayout(text.text, faceCount); !layout.ok()) {
            leaveOut(text.name, DescribeFaults(layout.faults));
            continue;
        }
        auto level = std::make_shared<LevelData>();
        // Taken before the move below, which gives the text away; from there on the name is read
        // from level->data.
        level->levelName = LevelData::StatsKey(text.name);
        level->data = std::move(text);
        // Ids start at 0: the text named 1 gets id 0.
        level->id = *number - 1;
        if (!level->Initialize(*store, log())) {
            leaveOut(level->data.name, "lines 2 and 3 are not the board's width and height");
            continue;
        }
        levels.push_back(std::move(level));
    }

    // By number, not by name: the text named 10 comes after the one named 9.
    // std::sort, as the browser's C++ library has no std::ranges::sort.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    // Ids 0, 1, 1, 3 show both repairs: at k = 2 the second 1 is erased and k stays 2 for the next
    // round; there id 3 is past 2, so level 3 is missing and the list is cut to two.
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const int id = levels[k]->id;
        if (id == static_cast<int>(k)) continue;
        if (id < static_cast<int>(k)) {
            leaveOut(levels[k]->data.name, "another text has the same number");
            levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(k--));
            continue;
        }
        // Logged before the cut, while the descriptors still hold their names.
        for (std::size_t later = k; later < levels.size(); ++later)
            leaveOut(levels[later]->data.name, "level " + std::to_string(k + 1) + " before it is missing");
        levels.resize(k);
    }
}

}  // namespace tritile
