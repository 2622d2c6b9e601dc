#pragma once
// The colours and sizes of a popup's frame: the dim over the screen and the rounded panel.
#include <optional>

#include "runtime/core/Math.h"

namespace tritile {

struct PopupLook {
    Color dim = Color::Black().WithAlpha(0.6f);
    Color panelTop = Color::Hex(0xfffaf0);
    std::optional<Color> panelBottom = Color::Hex(0xf1e6d0);  // a gradient down the panel
    float outlineWidth = 4;
    Color outline = Color::Hex(0xd8c8a8);
    float cornerRadius = 56;
    float shadowBlur = 28;
};

}  // namespace tritile
