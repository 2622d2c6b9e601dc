#pragma once
// Builds the object a popup lives on: it fills its parent (the popups' canvas), dims everything below with a
// backdrop that takes every tap, and holds the rounded panel, `animContainer`, that the entrance moves or
// scales. Concrete popups put their content under the panel.
//
//   auto* result = PopupFrame::Create<ResultPopup>(*popupCanvas, "Result", {900, 1100});
//   GameObject* panel = result->animContainer.get();
//
// The object is built inactive, as every popup is until it is opened.
#include <string>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Math.h"
#include "ui/Popup.h"
#include "ui/PopupLook.h"

namespace tritile {

class PopupFrame {
  public:
    // Object names inside the frame.
    static constexpr const char* kBackdrop = "Backdrop";
    static constexpr const char* kPanel = "Panel";

    // The popup's object, with the backdrop and the panel (shadow and body) as children.
    static GameObject* Build(GameObject& parent, std::string name, Vec2 panelSize, const PopupLook& look);

    // Builds the frame and puts a popup of type P on it, its animContainer the panel.
    template <class P, class... Args>
    static P* Create(GameObject& parent, std::string name, Vec2 panelSize, const PopupLook& look = {},
                     Args&&... args) {
        GameObject* object = Build(parent, std::move(name), panelSize, look);
        P* popup = object->AddComponent<P>(std::forward<Args>(args)...);
        popup->animContainer = object->Find(kPanel);
        return popup;
    }
};

}  // namespace tritile
