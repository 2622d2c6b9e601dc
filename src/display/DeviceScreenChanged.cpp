/*
 * Compares the screen's size in whole pixels with the stored one each frame.
 */
#include "display/DeviceScreenChanged.h"

namespace tritile {

void DeviceScreenChanged::Awake() {
    SingletonComponent<DeviceScreenChanged>::Awake();
    StoreSize();
}

void DeviceScreenChanged::StoreSize() {
    const Vec2 screen = scene().screenSize();
    currentWidth = static_cast<int>(screen.x);
    currentHeight = static_cast<int>(screen.y);
}

void DeviceScreenChanged::Update() {
    const Vec2 screen = scene().screenSize();
    const float now = scene().time().time();
    if (static_cast<int>(screen.x) != currentWidth || static_cast<int>(screen.y) != currentHeight) {
        // Stored before raising, so handlers read the new size here and the next frame sees no
        // change.
        StoreSize();
        OnScreenChangedStart.Raise();
        beginUpdate = now + durationUpdate;
    }
    // The frame of the change also raises an update, after its start event.
    if (now <= beginUpdate) OnScreenChangedUpdate.Raise();
}

}  // namespace tritile
