#pragma once
// Where the player left the window, and at what size: stored in the save under its own key, read at the next
// start. The place belongs to this computer's screens, so a window that would open off every display (a
// monitor unplugged since) comes back onto the first one.
#include <optional>
#include <vector>

#include <SDL.h>

#include "game/SaveFile.h"
#include "runtime/platform/KeyValueStore.h"

namespace tritile {

struct WindowPlacement {
    static constexpr const char* kKey = SaveFile::kWindowPlacementKey;
    int x = 0, y = 0, width = 540, height = 960;

    // The placement stored in `store`, or nothing when there is none or it cannot be read.
    static std::optional<WindowPlacement> Load(const KeyValueStore& store);
    bool Save(KeyValueStore& store) const;

    // This placement where it can be seen: kept when enough of it lies on one of `displays` (their usable
    // areas) to grab it, else centred on the first display; never larger than the display it ends on.
    WindowPlacement OnScreen(const std::vector<SDL_Rect>& displays) const;
    // The window's placement now.
    static WindowPlacement Of(SDL_Window& window);
    // The usable area of every display SDL knows.
    static std::vector<SDL_Rect> Displays();

    bool operator==(const WindowPlacement&) const = default;
};

// Writes the window's placement into the store when it goes, at the end of every run that had a window.
class WindowPlacementKeeper {
  public:
    WindowPlacementKeeper(SDL_Window& window, KeyValueStore& store) : window_(&window), store_(&store) {}
    WindowPlacementKeeper(const WindowPlacementKeeper&) = delete;
    WindowPlacementKeeper& operator=(const WindowPlacementKeeper&) = delete;
    ~WindowPlacementKeeper() { WindowPlacement::Of(*window_).Save(*store_); }

  private:
    SDL_Window* window_;
    KeyValueStore* store_;
};

}  // namespace tritile
