/*
 * Subscribes the component to the screen watcher at start if the scene has one, applies the layout
 * once either way, and unsubscribes on destruction.
 */
#include "display/ScreenChangeHandler.h"

#include "display/DeviceScreenChanged.h"

namespace tritile {

void ScreenChangeHandler::Start() {
    if (DeviceScreenChanged* watcher = DeviceScreenChanged::Find(scene())) {
        // Kept so that OnDestroy unsubscribes from the same watcher.
        watcher_ = watcher;
        subscription_ = watcher->OnScreenChangedStart.Subscribe([this] { OnScreenChangedStart(); });
    }
    OnScreenChangedStart();
}

void ScreenChangeHandler::OnDestroy() {
    if (DeviceScreenChanged* watcher = watcher_.get())
        watcher->OnScreenChangedStart.Unsubscribe(subscription_);
}

}  // namespace tritile
