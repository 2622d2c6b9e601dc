#pragma once
// One kind of gift: gold or one booster.
#include <memory>
#include <string>

namespace tritile {

class Sprite;

struct DataGift {
    std::string name;                    // for the layout's authors; the game reads it nowhere
    int id = 0;                          // 0 gold, 1 an undo booster, 2 a hint booster, 3 a shuffle booster
    std::shared_ptr<const Sprite> icon;  // also the picture of a flying booster
    int reward = 0;  // gold for a gold gift; a booster gift gives one booster whatever it says
};

}  // namespace tritile
