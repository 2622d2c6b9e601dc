/*
 * Turns the pointer's state into button presses, clicks and list scrolling. EarlyUpdate runs a
 * press through BeginPress, TrackDrag and EndPress, which share the record of what was hit, its
 * button and its list. A press starts as a possible click and becomes a drag once it moves past
 * the threshold over a list; from then on it cannot click. Hit tests ask the canvases from the
 * topmost down and stop at the first graphic found.
 */
#include "runtime/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TreeOrder.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/ScrollRect.h"

namespace tritile {

namespace {

// The object itself counts as the nearest; disabled components are passed over.
template <class T>
T* NearestEnabled(const GameObject* object) {
    for (; object; object = object->parent())
        for (T* c : object->GetComponents<T>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

void EventSystem::OnEnable() {
    scene().AddSystem(this);
    scene().Provide<EventSystem>(this);
}

void EventSystem::OnDisable() {
    // Releases the held button and ends a running drag, as no later frame would do it.
    CancelPress();
    scene().RemoveSystem(this);
    // Another event system may have taken the service meanwhile; that one is left in place.
    if (scene().Service<EventSystem>() == this) scene().Provide<EventSystem>(nullptr);
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    // The live canvases in the tree's order, found again once the list or the tree's order changed.
    const Scene& s = scene();
    if (treeOrder_.lists != s.listVersion() || treeOrder_.hierarchy != s.hierarchyVersion()) {
        std::vector<std::pair<std::vector<int>, Canvas*>> placed;
        for (Canvas* c : s.Listed<Canvas>()) placed.emplace_back(TreePath(*c->gameObject()), c);
        // Paths compare element by element, and a path that begins another sorts before it.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        treeOrder_.canvases.clear();
        for (const auto& entry : placed) treeOrder_.canvases.push_back(entry.second);
        treeOrder_.lists = s.listVersion(), treeOrder_.hierarchy = s.hierarchyVersion();
    }
    std::vector<Canvas*> canvases = treeOrder_.canvases;
    // Layers with equal orders draw in the order they joined, which is close to hierarchy order: the later
    // one is on top.
    std::reverse(canvases.begin(), canvases.end());
    // Sorted on each call, since sortingOrder is a plain field that moves no counter. The stable
    // sort keeps the reversed tree order among equals: A, B, C with orders 5, 1, 1 become C, B, A
    // and then A, C, B.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return canvases;
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    for (const Canvas* canvas : CanvasesTopFirst())
        if (Graphic* hit = canvas->Raycast(screen)) return hit;
    return nullptr;
}

Button* EventSystem::ButtonAt(Vec2 screen) const {
    const Graphic* hit = Raycast(screen);
    Button* button = hit ? NearestEnabled<Button>(hit->gameObject()) : nullptr;
    // A nearest button that takes no clicks gives null; the search does not go on to one further
    // up.
    return button && button->IsInteractable() ? button : nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    return Raycast(scene().input().pointerPosition()) != nullptr;
}

GameObject* EventSystem::pressedObject() const {
    const Graphic* g = pressed_.get();
    return pressing_ && g ? g->gameObject() : nullptr;
}

void EventSystem::EarlyUpdate() {
    const Input& input = scene().input();
    const Vec2 at = input.pointerPosition();
    // A press and its release may both fall into one frame.
    if (input.pointerWentDown()) BeginPress(at);
    if (pressing_) TrackDrag(at);
    if (pressing_ && input.pointerWentUp()) EndPress(at);
    // The wheel scrolls the list under the pointer, as a drag there would.
    if (input.wheel() != 0 && !dragging_)
        if (const Graphic* hit = Raycast(at))
            if (ScrollRect* scroll = NearestEnabled<ScrollRect>(hit->gameObject()))
                scroll->Scroll(input.wheel());
}

void EventSystem::BeginPress(Vec2 screen) {
    // Clears a press whose release was not seen.
    CancelPress();
    Graphic* hit = Raycast(screen);
    // Set on empty space too, where pressedObject still gives null.
    pressing_ = true;
    pressPosition_ = screen;
    pressed_ = hit;
    if (!hit) return;
    Button* button = NearestEnabled<Button>(hit->gameObject());
    if (button && button->IsInteractable()) {
        pressedButton_ = button;
        button->SetPressed(true);
    }
    scroll_ = NearestEnabled<ScrollRect>(hit->gameObject());
    if (ScrollRect* scroll = scroll_.get()) scroll->StopMovement();  // a touch catches a moving list
}

void EventSystem::TrackDrag(Vec2 screen) {
    ScrollRect* scroll = scroll_.get();
    if (!scroll) return;
    if (!dragging_) {
        if ((screen - pressPosition_).Length() <= dragThreshold) return;
        dragging_ = true;
        // The drag takes over from the click: with the button forgotten, EndPress has nothing to
        // click.
        if (Button* button = pressedButton_.get()) button->SetPressed(false);
        pressedButton_ = nullptr;
        // The drag starts where the press landed, and the Drag below brings it to the present
        // point, so the distance covered within the threshold is passed on as well.
        scroll->BeginDrag(pressPosition_);
    }
    scroll->Drag(screen);
}

void EventSystem::EndPress(Vec2 screen) {
    if (dragging_) {
        if (ScrollRect* scroll = scroll_.get()) scroll->EndDrag();
    } else if (Button* button = pressedButton_.get()) {
        button->SetPressed(false);
        const Graphic* over = Raycast(screen);
        // A click needs the release over the same button, so sliding off before letting go calls
        // it off. Interactability is asked again, as it may have changed during the press.
        if (over && NearestEnabled<Button>(over->gameObject()) == button && button->IsInteractable())
            button->Click();
    }
    pressing_ = dragging_ = false;
    pressed_ = nullptr;
    pressedButton_ = nullptr;
    scroll_ = nullptr;
}

// Ends a press without a click. With nothing held it just resets the fields, so BeginPress can
// call it each time.
void EventSystem::CancelPress() {
    if (Button* button = pressedButton_.get()) button->SetPressed(false);
    if (ScrollRect* scroll = scroll_.get(); scroll && dragging_) scroll->EndDrag();
    pressing_ = dragging_ = false;
    pressed_ = nullptr;
    pressedButton_ = nullptr;
    scroll_ = nullptr;
}

}  // namespace tritile
