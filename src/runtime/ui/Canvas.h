#pragma once
// The root of an interface tree, drawn as one layer. Each frame its rectangle takes the size of the screen in
// canvas units (pixels divided by the CanvasScaler's factor on the same object) and its scale turns canvas
// units into world units:
//   overlay  world coordinates are screen pixels, y up from the bottom-left corner
//   camera   the canvas plane lies over the main camera's view, so interface objects and world sprites share
//            world coordinates (an arrow pointing at a tile)
// Drawing walks the subtree in hierarchy order: parents before children, later siblings on top. A Canvas
// inside another canvas's tree is drawn as a layer of its own, by its own order, and follows its parent's
// rectangle rather than the screen. While enabled, a canvas is a layer of the scene's LayerStack service and
// applies the layout of its tree in the frame's late stage.
#include <cstdint>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace tritile {

class CanvasScaler;
class LayerStack;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component, public DrawLayer, public FrameSystem {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 1;  // the layer order; the world's sprites draw at 0

    // The nearest enabled canvas at or above `object`, and the outermost one.
    static Canvas* Of(const GameObject& object);
    const Canvas* rootCanvas() const;
    bool isRootCanvas() const;

    float scaleFactor() const { return scaleFactor_; }  // screen pixels per canvas unit
    void FitToScreen();

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    ScreenPlacement PlacementOf(const GameObject& object) const;
    Rect ScreenBounds(const GameObject& object) const;  // axis-aligned box around the rectangle on screen

    // The topmost raycast target of this canvas under a screen point, or null.
    Graphic* Raycast(Vec2 screen) const;

    int DrawOrder() const override { return sortingOrder; }
    void Draw(DrawTarget& target) override;
    void LateUpdate() override;  // follows the screen and applies the layout

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool OwnsSubtree(const GameObject& object) const;
    void DrawTree(const GameObject& object, const Transform2D& parentWorld, DrawTarget& target, float opacity,
                  const Rect* clip) const;
    // The objects a hit test asks about, from the scene's lists: a walk of the tree asks no object for its
    // components but the graphics.
    struct RaycastMarks {
        std::vector<const GameObject*> canvases, closed, masks;  // closed: a group that takes no pointer
    };
    // What a walk down the tree carries from a parent: its world transform and its rectangle's size and
    // pivot, from which a child's place follows.
    struct Above {
        Transform2D world;
        Vec2 size{}, pivot{0.5f, 0.5f};
    };
    Graphic* RaycastTree(const GameObject& object, const Above& above, Vec3 point,
                         const RaycastMarks& marks) const;

    void JoinLayerStack();

    float scaleFactor_ = 1;
    // Who is the outermost canvas and which scalers sit here, found again only once the tree, its
    // components or the live canvases change: asking every ancestor each frame cost more than the fit.
    struct Found {
        std::uint64_t hierarchy = ~0ull, components = ~0ull, lists = ~0ull;
        bool Stale(const Scene& scene) const;
        void Mark(const Scene& scene);
    };
    mutable Found rootFound_;
    mutable const Canvas* root_ = nullptr;
    Found scalersFound_;
    std::vector<const CanvasScaler*> scalers_;
    LayoutPass layout_;
    LayerStack* layers_ = nullptr;    // the stack this canvas was added to; compared, never followed
    std::uint64_t servicesSeen_ = 0;  // the scene's service version when it last looked for the stack
};

}  // namespace tritile
