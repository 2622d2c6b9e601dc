#pragma once
// Routes the primary pointer to the interface, before the components' Update of each frame.
//
// A press picks the topmost raycast target under the pointer, across the canvases from the highest sorting
// order down; a group that does not block raycasts hides its subtree from the pointer. Releasing over the
// same Button clicks it (the Button on the pressed object or its nearest ancestor, if it and every group
// above it are interactable). A press that moves beyond dragThreshold pixels inside a ScrollRect becomes a
// drag of that ScrollRect, and then clicks nothing. The mouse wheel scrolls the ScrollRect under the pointer.
//
// One per scene: add it to any object; it provides itself as the scene's EventSystem service.
#include <cstdint>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Scene.h"

namespace tritile {

class Button;
class Canvas;
class Graphic;
class ScrollRect;

class EventSystem : public Component, public FrameSystem {
  public:
    float dragThreshold = 10;  // screen pixels

    // The topmost raycast target under a screen point, or null.
    Graphic* Raycast(Vec2 screen) const;
    // The button a tap at a screen point would click now, or null.
    Button* ButtonAt(Vec2 screen) const;
    // For game code that also takes taps on world sprites: is the pointer over an interface target now?
    bool IsPointerOverUI() const;
    // The target of the press in progress (null when none or when it went away).
    GameObject* pressedObject() const;
    bool dragging() const { return dragging_; }

    // Every enabled canvas, the one drawn last first.
    std::vector<Canvas*> CanvasesTopFirst() const;

    void EarlyUpdate() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BeginPress(Vec2 screen);
    void TrackDrag(Vec2 screen);
    void EndPress(Vec2 screen);
    void CancelPress();

    bool pressing_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_{};
    Ref<Graphic> pressed_;
    Ref<Button> pressedButton_;
    Ref<ScrollRect> scroll_;
    struct TreeOrder {
        std::uint64_t lists = ~0ull, hierarchy = ~0ull;
        std::vector<Canvas*> canvases;
    };
    mutable TreeOrder treeOrder_;
};

}  // namespace tritile
