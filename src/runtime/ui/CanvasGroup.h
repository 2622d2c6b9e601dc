#pragma once
// An opacity group: multiplies the opacity of its subtree, and can make it ignore the pointer.
#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"

namespace tritile {

class CanvasGroup : public Component {
  public:
    float alpha = 1.f;
    bool interactable = true;    // buttons below accept clicks
    bool blocksRaycasts = true;  // the subtree can be hit by the pointer at all
    // While partly faded, the subtree is drawn as one picture with the opacity (a screen fading in or out)
    // where the target can, rather than each picture faded on its own: cheaper on the software renderer.
    bool fadesAsOne = false;

  protected:
    // Listed by the scene while live, for the layout pass.
    void OnEnable() override { scene().Enlist(this); }
    void OnDisable() override { scene().Unlist(this); }
};

}  // namespace tritile
