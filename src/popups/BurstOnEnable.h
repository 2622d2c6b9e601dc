#pragma once
// Fires the particle burst on its object each time the object is shown: a celebration that plays whenever
// its popup switches it on.
#include "ui/MonoHandler.h"

namespace tritile {

class BurstOnEnable : public MonoHandler {
  public:
    int count = 60;

  protected:
    void OnEnable() override;
};

}  // namespace tritile
