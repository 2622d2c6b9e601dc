#pragma once
// Watches the screen's size. A new size raises OnScreenChangedStart once, then OnScreenChangedUpdate every
// frame for `durationUpdate` seconds, long enough for layouts that settle over a few frames to be followed;
// each further change restarts the window. The size the game starts with raises nothing.
#include "runtime/platform/EventList.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class DeviceScreenChanged : public SingletonComponent<DeviceScreenChanged> {
  public:
    int currentWidth = 0, currentHeight = 0;
    float beginUpdate = -1;  // game time until which updates are raised
    float durationUpdate = 3;

    // The scene's watcher, or null without a word when it has none (a scene built for a test of something
    // else).
    static DeviceScreenChanged* Find(Scene& scene) {
        return Exists(scene) || scene.FindComponent<DeviceScreenChanged>() ? Instance(scene) : nullptr;
    }

    EventList<> OnScreenChangedStart;
    EventList<> OnScreenChangedUpdate;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void StoreSize();
};

}  // namespace tritile
