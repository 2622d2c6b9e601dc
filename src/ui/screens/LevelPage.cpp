/*
 * Makes a set of level items once and points them at new data on each Show, so changing page
 * creates no objects. Initialized has to come first, as Show fills only the items it made.
 */
#include "ui/screens/LevelPage.h"

#include <utility>

#include "common/ConstValue.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "ui/screens/LevelItem.h"

namespace tritile {

void LevelPage::Initialized(const ItemTemplate& itemTemplate) {
    levelItems.clear();
    if (!itemTemplate) {
        log().Warning("[LevelPage] no level item template");
        return;
    }
    for (int i = 0; i < ConstValue::LEVELS_ONE_PAGE; ++i)
        if (LevelItem* item = itemTemplate(*gameObject())) levelItems.push_back(item);
}

void LevelPage::Show(std::vector<std::shared_ptr<LevelData>> datas) {
    levelDatas = std::move(datas);
    for (std::size_t i = 0; i < levelItems.size(); ++i) {
        LevelItem* item = levelItems[i];
        // With nine items and four levels, items 0 to 3 are set up and items 4 to 8 are hidden.
        const bool used = i < levelDatas.size();
        item->gameObject()->SetActive(used);
        if (used) item->Setup(levelDatas[i]);
    }
}

}  // namespace tritile
