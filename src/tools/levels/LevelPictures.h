#pragma once
// The picture silhouettes of the level plan: letters, animals and objects, each drawn as the right half of a
// symmetric picture (see shapes::Picture), at most 4 tiles from the middle column out and 9 rows down.
#include <string>
#include <vector>

namespace tritile {

struct LevelPicture {
    const char* name;
    std::vector<std::string> rightHalf;
};

const std::vector<LevelPicture>& LevelPictures();

}  // namespace tritile
