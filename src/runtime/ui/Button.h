#pragma once
// A clickable element. The EventSystem presses it and clicks it; while pressed it gives a short feedback: its
// target graphic tinted, or its object scaled down a little, easing in and out over fadeDuration.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/CallbackList.h"

namespace tritile {

class Graphic;

enum class ButtonTransition { None, ColorTint, Scale };

class Button : public Component {
  public:
    CallbackList<> onClick;
    CallbackList<> onPressed;  // the moment a press lands on it, before any release
    bool interactable = true;

    ButtonTransition transition = ButtonTransition::Scale;
    Ref<Graphic> targetGraphic;  // tinted; none: the Graphic on the button's object
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;
    float fadeDuration = 0.08f;

    // The button and every enabled group above it accept clicks.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    // Calls the listeners, as a tap does; nothing when the button is not interactable.
    void Click();

  protected:
    void Update() override;
    // Listed by the scene while live: the buttons a player could press, without a walk of the tree.
    void OnEnable() override;
    void OnDisable() override;

  private:
    Graphic* TintTarget() const;
    void ApplyFeedback();

    bool pressed_ = false;
    float amount_ = 0;  // 0 at rest, 1 fully pressed
    bool scaled_ = false;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace tritile
