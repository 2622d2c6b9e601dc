#pragma once
// The view shown while the game gets ready. It adds nothing to a screen: its content and transitions are the
// layout's, and no code switches to or from it.
#include "ui/Screen.h"

namespace tritile {

class LoadingScreen : public Screen {};

}  // namespace tritile
