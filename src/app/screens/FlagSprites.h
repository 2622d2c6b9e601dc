#pragma once
// The flags of the language list, painted by code at the size they are shown (3 : 2, rounded corners): the
// United Kingdom for English, Germany, France, Spain, Russia, Brazil for Portuguese (Brazil), Italy and
// Turkey, named by language code ("en", "de", "fr", "es", "ru", "pt-BR", "it", "tr"). An unknown code gives a
// plain grey card.
#include <string>

#include "runtime/render/Sprite.h"

namespace tritile {

Sprite FlagIcon(const std::string& code, float width);

}  // namespace tritile
