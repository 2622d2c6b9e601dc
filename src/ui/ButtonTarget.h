#pragma once
// Names where a button leads: a screen or a popup. The layout puts one on every button whose target may not
// be built yet; DropUnreachable then takes away, once the screens and popups are registered, each button
// that would lead nowhere, so a player never taps into a missing screen. A button that comes back with its
// screen needs no change but the screen's registration.
#include <string>

#include "runtime/core/Component.h"

namespace tritile {

class Scene;

class ButtonTarget : public Component {
  public:
    std::string screenId;  // the screen it shows, or ""
    std::string popupId;   // the popup it opens, or ""

    // Whether the scene's screen and popup managers hold what this button leads to.
    bool Reachable() const;
    // Destroys every button object of the scene whose target is missing. Quietly: a screen still to come is
    // no fault.
    static void DropUnreachable(Scene& scene);
};

}  // namespace tritile
