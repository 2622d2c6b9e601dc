#pragma once
// One page of the level select: nine level items made once, refilled with whichever page it stands for. The
// level screen keeps three and moves them around the page the player is on.
#include <functional>
#include <memory>
#include <vector>

#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
class LevelItem;
struct LevelData;

class LevelPage : public MonoHandler {
  public:
    using ItemTemplate = std::function<LevelItem*(GameObject& page)>;

    std::vector<std::shared_ptr<LevelData>> levelDatas;  // the levels last shown
    std::vector<LevelItem*> levelItems;                  // owned by the page's object, children of it

    // Makes the nine items from `itemTemplate`, each a child of the page placed as the template puts it.
    void Initialized(const ItemTemplate& itemTemplate);
    // Item i shows datas[i]; the items past the end of `datas` hide.
    void Show(std::vector<std::shared_ptr<LevelData>> datas);
};

// The three page objects.
struct LevelPageContainer {
    std::vector<LevelPage*> pages;
};

}  // namespace tritile
