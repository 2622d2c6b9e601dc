#pragma once
// Short-lived effect objects go by themselves: removed `destroyTime` seconds after they start, or, with
// `hideObject`, hidden that long after each showing, so the same object can be shown again and again.
#include "runtime/core/Routine.h"
#include "ui/MonoHandler.h"

namespace tritile {

class DestroyByTime : public MonoHandler {
  public:
    bool hideObject = false;
    float destroyTime = 3;  // seconds
    float elapsedTime = 0;  // seconds shown so far, while hiding

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    Routine RemoveLater();
};

}  // namespace tritile
