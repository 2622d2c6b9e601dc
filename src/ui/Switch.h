#pragma once
// An on/off control: two pictures of its states, and a knob that slides between its two places when the
// player flips it (it jumps there when set up). The layout binds its button to OnEventClicked and places the
// knob; UpdateSwitch hears every flip with the new state.
#include "runtime/core/Ref.h"
#include "runtime/platform/EventList.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;

class Switch : public MonoHandler {
  public:
    Ref<GameObject> onObj;
    Ref<GameObject> offObj;
    bool isSwitchOn = false;
    EventList<bool> UpdateSwitch;
    bool canClick = true;
    // The knob and its anchored x in each state; without a knob the pictures alone show the state.
    Ref<GameObject> knob;
    float knobOnX = 0, knobOffX = 0;
    float slideDuration = 0.18f;  // seconds

    void Setup(bool switchOn, bool clickable);
    void VisibleSwitch(bool switchOn) { Show(switchOn, false); }
    void OnEventClicked();

  private:
    void Show(bool switchOn, bool slide);
};

}  // namespace tritile
