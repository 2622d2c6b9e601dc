#pragma once
// One board theme offered on the themes screen.
#include <memory>
#include <string>

namespace tritile {

class Sprite;

struct ThemeData {
    std::string themeName;
    std::shared_ptr<const Sprite> themeIcon;  // in the list
    std::shared_ptr<const Sprite> themeMain;  // the background
    int goldBuyTheme = 0;
    bool themeCommingSoon = false;  // a placeholder entry, shown without any button
    int position = 0;               // index in GameManager::themeDatas, set when the themes screen starts
};

}  // namespace tritile
