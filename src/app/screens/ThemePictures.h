#pragma once
// The board themes: backgrounds painted by code at the screen's own pixel size (gradients, soft shapes,
// patterns), each with a small preview of itself for the themes list and a price in gold. A painter lays out
// by the picture's width and height, so the picture keeps its shapes on any screen ratio; the preview is the
// same picture painted at the preview's ratio, its corners rounded.
#include <vector>

#include "game/ThemeData.h"
#include "runtime/core/Math.h"
#include "runtime/render/Sprite.h"

namespace tritile {

inline constexpr Vec2 kThemeIconSize{400, 240};  // the preview's native size in the list

// Every theme the game offers, in list order; the first is free and the one a new player has.
std::vector<ThemeData> BuildThemeDatas();

// The theme at `index` of that list: its background, and its preview of `size` pixels.
Sprite ThemeBackground(int index);
Sprite ThemeIcon(int index, Vec2 size);
int ThemeCount();

// A maple-like leaf, the free theme's drifting decoration.
Sprite LeafSprite(float size, Color color);

}  // namespace tritile
