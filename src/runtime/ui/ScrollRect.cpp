/*
 * Moves a content object by its anchoredPosition and keeps it within the view's edges. Edges are
 * compared in the view's local space: ContentBounds brings the content there, and CalculateOffset
 * tells how far it must shift to close a gap. BeginDrag records where pointer and content stood,
 * Drag places the content from that record, and after EndDrag the velocity that Update measured
 * during the drag carries it on. Update also springs or glides the content and reports a changed
 * normalized position, whichever method moved it.
 */
#include "runtime/ui/ScrollRect.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Canvas.h"

namespace tritile {

namespace {

constexpr float kSettled = 0.01f;  // canvas units; closer than this to the edge is at the edge

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a content pulled `overStretch` beyond the edge appears to move: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // Without a size there is nothing to divide by. A view of 550 overstretched by 1000 shows 275,
    // half its size; the result nears the view's size but does not pass it.
    if (viewSize <= 0) return 0;
    const float pulled = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

}  // namespace

GameObject* ScrollRect::View() const {
    if (GameObject* v = viewport.get()) return v;
    return gameObject();
}

Rect ScrollRect::ViewRect() const {
    return View()->LocalRect();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const GameObject* c = content.get();
    const Rect view = ViewRect();
    // With no content the bounds equal the view, so there is no gap to close.
    if (!c) return {{view.x, view.y}, {view.xMax(), view.yMax()}, view};
    Vec3 corners[4];
    c->WorldCorners(corners);
    const Transform2D toView = View()->WorldToLocal();
    // The box starts inside out, so the first corner sets both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}, view};
    for (const Vec3& corner : corners) {
        const Vec2 p = toView.Apply(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A short list sits where its pivot puts it, as if it filled the view.
    const Vec2 pivot = c->rect() ? c->rect()->pivot : Vec2{0.5f, 0.5f};
    // A content 100 high in a view of 400 leaves 300 over. With its pivot at the top (1), all 300
    // go below it and its top edge stays put.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(Vec2{view.w, view.h}, axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        At(b.min, axis) -= excess * At(pivot, axis);
        At(b.max, axis) += excess * (1 - At(pivot, axis));
    }
    return b;
}

ScrollRect::Bounds ScrollRect::CurrentBounds() {
    const GameObject* c = content.get();
    const GameObject* v = View();
    if (!c) return ContentBounds();
    bool same = c == kept_.content && v == kept_.view && scene().hierarchyVersion() == kept_.hierarchy;
    // The call stands left of && so that it runs even when `same` is already false.
    same = c->KeepChainState(kept_.contentChain) && same;
    // A content below the view has the view's chain within its own, so the second comparison is
    // needed only when it lies elsewhere.
    if (c != v && !c->IsChildOf(*v)) same = v->KeepChainState(kept_.viewChain) && same;
    if (!same) {
        kept_.content = c, kept_.view = v, kept_.hierarchy = scene().hierarchyVersion();
        kept_.bounds = ContentBounds();
    }
    return kept_.bounds;
}

// Returns the shift that closes a gap once the content has moved by `delta`. For a view from 0 to
// 400 and a content from -100 to 700, a delta of 150 puts the left edge at 50, so the offset is
// -50. An axis that does not scroll gets 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta, const Bounds& b) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect& view = b.view;
    const Vec2 viewMin{view.x, view.y}, viewMax{view.xMax(), view.yMax()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float lo = At(b.min, axis) + At(delta, axis), hi = At(b.max, axis) + At(delta, axis);
        if (axis == 0) {
            if (lo > viewMin.x)
                offset.x = viewMin.x - lo;
            else if (hi < viewMax.x)
                offset.x = viewMax.x - hi;
        } else {  // lists start at the top: the top edge wins when both are loose
            if (hi < viewMax.y)
                offset.y = viewMax.y - hi;
            else if (lo > viewMin.y)
                offset.y = viewMin.y - lo;
        }
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const {
    const GameObject* c = content.get();
    return c && c->rect() ? c->rect()->anchoredPosition : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
    GameObject* c = content.get();
    if (!c || !c->rect()) return;
    Vec2& current = c->rect()->anchoredPosition;
    // A locked axis keeps its value, so a slanted drag moves a vertical list only up and down.
    if (horizontal) current.x = position.x;
    if (vertical) current.y = position.y;
}

Vec2 ScrollRect::ScreenToView(Vec2 screen) const {
    const Canvas* canvas = Canvas::Of(*View());
    // Without a canvas, screen pixels are taken as world coordinates.
    const Vec3 world = canvas ? canvas->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
    return View()->WorldToLocal().Apply(world).xy();
}

Vec2 ScrollRect::normalizedPosition() const {
    return NormalizedPosition(ContentBounds());
}

Vec2 ScrollRect::NormalizedPosition(const Bounds& b) const {
    const Rect& view = b.view;
    Vec2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(b.size(), axis) - At(Vec2{view.w, view.h}, axis);
        const float viewMin = axis == 0 ? view.x : view.y;
        // A view from 0 to 400 over a content from -300 to 700 hides 600, giving 300 / 600 = 0.5.
        // Content stretched past an edge gives a value outside 0 to 1, and with nothing hidden the
        // answer is 0.
        At(out, axis) = hidden > 0 ? (viewMin - At(b.min, axis)) / hidden : 0.f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    GameObject* c = content.get();
    if (!c || !c->rect()) return;
    const Rect view = ViewRect();
    const Bounds b = ContentBounds();
    const float hidden = At(b.size(), axis) - At(Vec2{view.w, view.h}, axis);
    const float viewMin = axis == 0 ? view.x : view.y;
    // The inverse of NormalizedPosition: with 600 hidden and the view starting at 0, a value of
    // 0.25 wants the content's low edge at -150.
    const float wantedMin = viewMin - value * hidden;
    // Written directly, not through SetContentPosition, so it also works on an axis the user
    // cannot scroll.
    At(c->rect()->anchoredPosition, axis) += wantedMin - At(b.min, axis);
    velocity_ = {};
}

void ScrollRect::BeginDrag(Vec2 screen) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = ScreenToView(screen);
    contentStart_ = ContentPosition();
    onBeginDrag.Invoke();
}

void ScrollRect::Drag(Vec2 screen) {
    if (!dragging_ || !content) return;
    // Counted from the start of the drag rather than from the last move, so rounding and edge
    // corrections do not add up.
    Vec2 position = contentStart_ + (ScreenToView(screen) - pointerStart_);
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewRect();
        // The offset has put the content back at the edge; this returns part of the stretch. An
        // offset of -1000 in a view of 550 leaves it 275 beyond.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
    }
    SetContentPosition(position);
    onDrag.Invoke();
}

void ScrollRect::EndDrag() {
    // Keeps onEndDrag to one call for a drag that began. The velocity stays, for Update to glide
    // on.
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::Scroll(float notches) {
    if (!isActiveAndEnabled() || !content || dragging_ || notches == 0) return;
    // Told before the wheelMoves test, so a component that pages still hears the wheel.
    onWheel.Invoke(notches);
    if (!wheelMoves) return;
    velocity_ = {};
    // Towards the end, a list's content goes up and a strip's to the left.
    const Vec2 before = ContentPosition();
    Vec2 position = before;
    // A view that scrolls both ways takes the wheel vertically.
    if (vertical)
        position.y += notches * wheelStep;
    else if (horizontal)
        position.x -= notches * wheelStep;
    // Elastic is held here as well, so the wheel does not stretch the content.
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - before);
    SetContentPosition(position);
}

void ScrollRect::Start() {
    previousPosition_ = ContentPosition();
    // Seeds the comparison in Update, so the starting position is not reported as a change.
    reported_ = normalizedPosition();
}

void ScrollRect::Update() {
    if (!content) return;
    const float dt = time().deltaTime();
    // The drag speed below is divided by dt.
    if (dt <= 0) return;
    const Vec2 before = ContentPosition();
    const Bounds bounds = CurrentBounds();
    if (!dragging_) {
        Vec2 offset = CalculateOffset({}, bounds);
        if (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0) {
            Vec2 position = before;
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(velocity_, axis);
                // Beyond an edge the spring takes over from the glide on that axis, starting from
                // the velocity it had.
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    float& p = At(position, axis);
                    const float edge = p + At(offset, axis);
                    p = SmoothDamp(p, edge, v, elasticity, dt);
                    if (std::abs(v) < 1) v = 0;
                    if (std::abs(edge - p) < kSettled) p = edge;  // a spring never quite arrives
                } else if (inertia) {
                    // The power makes the slowing independent of the frame rate: at 0.135, a speed
                    // of 1000 is 135 after one second, however many frames that took.
                    v *= std::pow(decelerationRate, dt);
                    if (std::abs(v) < 1) v = 0;
                    At(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            // The bounds belong to `before`, so the move made since is passed as the delta.
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - before, bounds);
            SetContentPosition(position);
        }
    } else if (inertia) {
        // Measured over the frames of the drag, so the release keeps the finger's speed.
        const Vec2 measured = (before - previousPosition_) / dt;
        // A frame of 0.02 s gives the new measurement a weight of 0.2, which evens out jumps; from
        // 0.1 s on it replaces the old velocity.
        velocity_ = Lerp(velocity_, measured, std::min(1.f, dt * 10));
    }
    previousPosition_ = ContentPosition();
    // The bounds taken above still hold if this update did not move the content; otherwise they
    // are worked out afresh.
    const Vec2 now = previousPosition_ == before ? NormalizedPosition(bounds) : normalizedPosition();
    if (!(now == reported_)) {
        reported_ = now;
        onValueChanged.Invoke(now);
    }
}

void ScrollRect::OnDisable() {
    // The drag ends here without onEndDrag, and a later EndDrag does nothing.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace tritile
