#pragma once
// The tray drawn in the world under the tiles it holds: a panel with one well per slot, and the slot anchors
// the tiles glide to.
#include <vector>

#include "runtime/core/Ref.h"

namespace tritile {

class GameObject;
class SpriteRenderer;

struct TrayVisual {
    static constexpr float kSlotPitch = 0.74f;  // world units between slot centres
    static constexpr int kPanelOrder = 19000;   // under every tray tile (20000 and up), over the board

    GameObject* holder = nullptr;
    std::vector<Ref<GameObject>> anchors;  // left to right
    Ref<SpriteRenderer> warningGlow;       // a red rim around the panel, hidden until the tray is nearly full

    static TrayVisual Build(GameObject& parent, const char* name, int slots);
    float Width() const;
};

}  // namespace tritile
