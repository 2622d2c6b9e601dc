/*
 * Turns the screen watcher's notifications into single calls of `action`. Start records the width
 * and subscribes to both events, each update notification compares the width with the last one
 * seen and counts the equal ones, and the first Update makes the call for the first layout.
 * OnDestroy must drop both subscriptions, because their callbacks hold a bare `this`.
 */
#include "ui/screens/AdjustActionRectTransformChanged.h"

#include "display/DeviceScreenChanged.h"
#include "runtime/core/GameObject.h"

namespace tritile {

void AdjustActionRectTransformChanged::Start() {
    originWidth = Width();
    firstLayout_ = true;
    if (DeviceScreenChanged* watcher = DeviceScreenChanged::Find(scene())) {
        watcher_ = watcher;
        // Each new size starts the count again, even one that leaves the width as it was.
        startSubscription_ = watcher->OnScreenChangedStart.Subscribe([this] { frameCount = 0; });
        updateSubscription_ = watcher->OnScreenChangedUpdate.Subscribe([this] { OnScreenChangedUpdate(); });
    }
}

void AdjustActionRectTransformChanged::OnDestroy() {
    if (DeviceScreenChanged* watcher = watcher_.get()) {
        watcher->OnScreenChangedStart.Unsubscribe(startSubscription_);
        watcher->OnScreenChangedUpdate.Unsubscribe(updateSubscription_);
    }
}

void AdjustActionRectTransformChanged::Update() {
    if (!firstLayout_) return;
    firstLayout_ = false;
    if (action) action();
}

void AdjustActionRectTransformChanged::OnScreenChangedUpdate() {
    const float width = Width();
    if (width == originWidth) {
        // Equality rather than >= makes this fire once: the tenth equal notification in a row
        // calls, the eleventh only counts on.
        if (++frameCount == kSettledNotifications && action) action();
    } else {
        frameCount = 0;
    }
    originWidth = width;
}

float AdjustActionRectTransformChanged::Width() const {
    return gameObject()->RectSize().x;
}

}  // namespace tritile
