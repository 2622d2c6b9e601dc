#pragma once
// Watches its object's rectangle and calls back once its width has settled: once at start, for the first
// layout, and after each burst of screen changes once the width has stayed put for 10 of the watcher's update
// notifications. Layouts apply in the frame's late stage, so a caller that reads positions then reads the
// new layout.
#include <functional>

#include "runtime/core/Ref.h"
#include "ui/UIHandler.h"

namespace tritile {

class DeviceScreenChanged;

class AdjustActionRectTransformChanged : public UIHandler {
  public:
    static constexpr int kSettledNotifications = 10;

    std::function<void()> action;
    float originWidth = 0;
    int frameCount = 0;

    void SetAction(std::function<void()> callback) { action = std::move(callback); }
    void OnScreenChangedUpdate();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    float Width() const;

    Ref<DeviceScreenChanged> watcher_;
    int startSubscription_ = 0, updateSubscription_ = 0;
    bool firstLayout_ = false;
};

}  // namespace tritile
