#pragma once
// One level on a page of the level select: "Level" and its number, and either its stars (won, or the next to
// play with its marker) or a lock. A tap on a level that is not locked plays it, a won one again.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
class Text;
struct LevelData;

class LevelItem : public MonoHandler {
  public:
    Ref<Text> levelText;
    Ref<GameObject> currentObj;  // the marker of the level to play next
    Ref<GameObject> lockedObj;   // the cover; while it shows, taps do nothing
    Ref<GameObject> starContainer;
    Ref<GameObject> lockedIcon;
    std::vector<Ref<GameObject>> starsImage;  // the three stars, in order
    std::shared_ptr<LevelData> levelData;
    std::string sb;

    // Shows `data` as the saved record has it now.
    void Setup(std::shared_ptr<LevelData> data);
    // Bound to the item's button.
    void OnEventClicked();

    bool IsLocked() const;
};

}  // namespace tritile
