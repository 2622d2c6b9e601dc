#pragma once
// Base of the game's components that sit on an interface rectangle (popups among them).
#include "runtime/core/Ref.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/MonoHandler.h"

namespace tritile {

struct RectTransform;

class UIHandler : public MonoHandler {
  public:
    // The object's interface rectangle; null when the object is not an interface node.
    RectTransform* RectT() const;
    // The object's opacity group: the cached one, else the one on the object, else a new one; cached either
    // way.
    CanvasGroup* CG();

    Ref<CanvasGroup> canvasGroup;
};

}  // namespace tritile
