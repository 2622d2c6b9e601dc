#pragma once
// One entry of the popup manager's list: a popup and the id it is opened by.
#include <string>

#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

struct PopupInfo {
    std::string popupId;
    Ref<Popup> popup;
};

}  // namespace tritile
