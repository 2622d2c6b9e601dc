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
    static constexpr float kRim = 0.08f;        // world units of panel around a tray tile, above and below

    GameObject* holder = nullptr;
    std::vector<Ref<GameObject>> anchors;  // left to right
    Ref<SpriteRenderer> warningGlow;       // a red rim around the panel, hidden until the tray is nearly full
    // Half a tile beyond each end of the panel, as the board's markers lie half a tile beyond its tiles.
    GameObject* leftEnd = nullptr;
    GameObject* rightEnd = nullptr;

    static TrayVisual Build(GameObject& parent, const char* name, int slots);
    float Width() const;
    static float Height();
};

}  // namespace tritile
