#pragma once
// A scroll view: its content moves inside the viewport as the pointer drags it, keeps gliding after release
// (inertia, slowing by decelerationRate each second) and is held to the viewport's edges: Clamped stops it at
// the edge, Elastic lets it stretch beyond with resistance and springs it back.
//
// The content is normally a child of the viewport, anchored at the top for a vertical list. Normalized
// position is 0 at the left / bottom end and 1 at the right / top end.
#include <cstdint>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/CallbackList.h"

namespace tritile {

class ScrollRect : public Component {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // none: this object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;    // velocity kept after one second
    CallbackList<Vec2> onValueChanged;  // the normalized position, once a frame when it moved
    // The gesture as it reaches this view, for a component that pages or snaps it: a drag begins, moves
    // (after the content has followed the pointer) and ends.
    CallbackList<> onBeginDrag, onDrag, onEndDrag;
    // The mouse wheel over the view, in notches towards the end. It moves the content by wheelStep canvas
    // units a notch, held inside the edges, unless wheelMoves is off for a component that pages instead.
    CallbackList<float> onWheel;
    bool wheelMoves = true;
    float wheelStep = 120;

    Vec2 velocity() const { return velocity_; }  // canvas units a second
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);

    // The gesture, in screen pixels; the EventSystem hands it over once a press moves far enough.
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();
    // The wheel turned over the view; the EventSystem hands it over.
    void Scroll(float notches);

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Rect view;  // the view's rectangle they were found for
        Vec2 size() const { return max - min; }
    };
    GameObject* View() const;
    Rect ViewRect() const;         // in the viewport's local space
    Bounds ContentBounds() const;  // likewise; a content smaller than the view counts as the view's size
    // The same, worked out again only when a transform or rectangle from the content or the view up to the
    // root changed, or the tree's order: a list at rest, or on a screen out of sight, costs a comparison.
    Bounds CurrentBounds();
    Vec2 CalculateOffset(Vec2 delta) const { return CalculateOffset(delta, ContentBounds()); }
    Vec2 CalculateOffset(Vec2 delta, const Bounds& bounds) const;
    Vec2 NormalizedPosition(const Bounds& bounds) const;
    Vec2 ScreenToView(Vec2 screen) const;
    void SetContentPosition(Vec2 position);
    Vec2 ContentPosition() const;

    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 velocity_{};
    Vec2 previousPosition_{};
    Vec2 reported_{-1, -1};
    struct KeptBounds {
        const GameObject* content = nullptr;  // compared, never followed
        const GameObject* view = nullptr;
        std::uint64_t hierarchy = 0;
        std::vector<std::uint32_t> contentChain, viewChain;
        Bounds bounds;
    };
    KeptBounds kept_;
};

}  // namespace tritile
