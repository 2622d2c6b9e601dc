/*
 * Assembles the tray from sprite objects under one holder, centred on the holder's origin, and
 * returns pointers to the parts that are used later. Four layers stack by sorting order around
 * kPanelOrder: shadow, panel, wells, then the warning rim. Sprites are painted at 100 pixels to a
 * world unit.
 */
#include "app/TrayVisual.h"

#include <string>

#include "app/screens/LayoutKit.h"
#include "board/TilePieceTemplate.h"
#include "runtime/core/GameObject.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SpriteRenderer.h"

namespace tritile {

TrayVisual TrayVisual::Build(GameObject& parent, const char* name, int slots) {
    TrayVisual tray;
    tray.holder = parent.CreateChild(name);
    // Seven slots give 7 * 0.74 + 0.22 = 5.4 units. Width() repeats this sum from the anchor
    // count, so change both together.
    const float width = slots * kSlotPitch + 0.22f, height = Height();
    // Panel sprites are painted at a fixed native size; the renderer paints them again at their size on
    // screen.
    GameObject* shadow = tray.holder->CreateChild("Shadow");
    shadow->SetLocalPosition({0, -0.05f, 0});
    shadow
        ->AddComponent<SpriteRenderer>(ShadowSprite({width * 100, height * 100}, 30, 18),
                                       Vec2{width + 0.36f, height + 0.36f})
        ->sortingOrder = kPanelOrder - 2;
    GameObject* panel = tray.holder->CreateChild("Panel");
    panel
        ->AddComponent<SpriteRenderer>(
            RoundedRectSprite({width * 100, height * 100}, 30,
                              Fill(Color::Hex(0x8d5a3b), Color::Hex(0x6b3f27), 4, Color::Hex(0x4e2c1a))),
            Vec2{width, height})
        ->sortingOrder = kPanelOrder - 1;
    // Over the panel and its wells, under the tiles: a thick rim, so the warning does not hide a face.
    GameObject* glow = tray.holder->CreateChild("Warning");
    // The clear fill leaves just the 14-pixel border visible; 12 extra pixels match the 0.12 extra
    // units.
    auto* rim = glow->AddComponent<SpriteRenderer>(
        RoundedRectSprite({width * 100 + 12, height * 100 + 12}, 36,
                          Fill(Color::Clear(), Color::Clear(), 14, Color::Hex(0xff3b30))),
        Vec2{width + 0.12f, height + 0.12f});
    rim->sortingOrder = kPanelOrder + 1;
    // Hidden twice, by alpha and by being inactive: showing the rim takes both an activation and a
    // raised alpha.
    rim->color = Color::White().WithAlpha(0);
    glow->SetActive(false);
    tray.warningGlow = rim;
    const Sprite well =
        RoundedRectSprite({72, 72}, 14, Fill(Color::Hex(0x4e2c1a, 0.55f), Color::Hex(0x5d3621, 0.45f)));
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = tray.holder->CreateChild("Slot " + std::to_string(i));
        // Centres the row on the holder: of seven slots, slot 0 sits at -3 * 0.74 = -2.22 and slot
        // 3 at 0.
        slot->SetLocalPosition({(i - (slots - 1) / 2.f) * kSlotPitch, 0, 0});
        slot->AddComponent<SpriteRenderer>(well,
                                           Vec2{kSlotPitch - 0.06f, TilePieceTemplate::kTileSize + 0.06f})
            ->sortingOrder = kPanelOrder;
        tray.anchors.emplace_back(slot);
    }
    // Goes over the two members by address, so one body creates both ends; each lies half the
    // panel plus half a tile from the middle.
    for (GameObject** end : {&tray.leftEnd, &tray.rightEnd}) {
        const bool left = end == &tray.leftEnd;
        *end = tray.holder->CreateChild(left ? "Left End" : "Right End");
        (*end)->SetLocalPosition({(left ? -1 : 1) * (width + TilePieceTemplate::kTileSize) / 2, 0, 0});
    }
    return tray;
}

float TrayVisual::Height() {
    return TilePieceTemplate::kTileSize + 2 * kRim;
}

float TrayVisual::Width() const {
    return static_cast<float>(anchors.size()) * kSlotPitch + 0.22f;
}

}  // namespace tritile
