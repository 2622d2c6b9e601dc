#include "app/WindowPlacement.h"

#include <algorithm>

#include "runtime/platform/Json.h"

namespace tritile {

TRITILE_JSON_RECORD(WindowPlacement, x, y, width, height)

namespace {

// Enough of the window to take hold of its title bar and drag it back.
constexpr int kGrip = 64;

// Worked out in 64 bits: a save edited by hand may hold any int, and an edge past INT_MAX must not wrap.
bool Grippable(const WindowPlacement& p, const SDL_Rect& display) {
    using Wide = long long;
    const Wide left = std::max<Wide>(p.x, display.x);
    const Wide right = std::min<Wide>(Wide{p.x} + p.width, Wide{display.x} + display.w);
    const Wide top = std::max<Wide>(p.y, display.y);
    const Wide bottom = std::min<Wide>(Wide{p.y} + p.height, Wide{display.y} + display.h);
    // The top edge itself must be on the display: the title bar sits just above it.
    return right - left >= kGrip && bottom - top >= kGrip && p.y >= display.y;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const KeyValueStore& store) {
    auto placement = FromJsonText<WindowPlacement>(store.Get(kKey));
    if (placement && (placement->width < 1 || placement->height < 1)) return std::nullopt;
    return placement;
}

bool WindowPlacement::Save(KeyValueStore& store) const {
    return store.Set(kKey, ToJsonText(*this));
}

WindowPlacement WindowPlacement::OnScreen(const std::vector<SDL_Rect>& displays) const {
    if (displays.empty()) return *this;
    for (const SDL_Rect& display : displays)
        if (Grippable(*this, display)) {
            WindowPlacement kept = *this;
            kept.width = std::min(width, display.w), kept.height = std::min(height, display.h);
            return kept;
        }
    const SDL_Rect& first = displays.front();
    WindowPlacement back = *this;
    back.width = std::min(width, first.w), back.height = std::min(height, first.h);
    back.x = first.x + (first.w - back.width) / 2;
    back.y = first.y + (first.h - back.height) / 2;
    return back;
}

WindowPlacement WindowPlacement::Of(SDL_Window& window) {
    WindowPlacement p;
    SDL_GetWindowPosition(&window, &p.x, &p.y);
    SDL_GetWindowSize(&window, &p.width, &p.height);
    return p;
}

std::vector<SDL_Rect> WindowPlacement::Displays() {
    std::vector<SDL_Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) displays.push_back(usable);
    }
    return displays;
}

}  // namespace tritile
