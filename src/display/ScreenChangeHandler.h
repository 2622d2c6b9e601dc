#pragma once
// Base of the components that re-apply their layout values when the screen changes: once at start, and
// whenever the screen watcher announces a new size.
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class DeviceScreenChanged;

class ScreenChangeHandler : public MonoHandler {
  public:
    virtual void OnScreenChangedStart() = 0;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<DeviceScreenChanged> watcher_;
    int subscription_ = 0;
};

}  // namespace tritile
