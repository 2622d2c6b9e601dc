#pragma once
// The application on SDL: the window minimised, hidden or out of focus, or the app sent to the background,
// pauses the game; SDL_QUIT, SIGINT and SIGTERM ask it to quit. The main loop hands every SDL event to
// HandleEvent and calls Poll once a frame.
#include <SDL.h>

#include <csignal>

#include "runtime/platform/AppServices.h"

namespace tritile {

class SdlAppServices : public AppServices {
  public:
    // Installs the SIGINT and SIGTERM handlers; the destructor puts the previous ones back.
    SdlAppServices();
    SdlAppServices(const SdlAppServices&) = delete;
    SdlAppServices& operator=(const SdlAppServices&) = delete;
    ~SdlAppServices() override;

    // True when the event concerned the application rather than input.
    bool HandleEvent(const SDL_Event& event);
    // Turns a signal that arrived since the last call into a quit request.
    void Poll();
    // A replay's recorded pause or resume, in place of the window's own.
    void ReplayPause(bool paused) { SetPaused(paused); }

  protected:
    bool OpenInSystem(const std::string& url) override;

  private:
    void Refresh() { SetPaused(minimised_ || hidden_ || !focused_ || background_); }

    bool minimised_ = false, hidden_ = false, focused_ = true, background_ = false;
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace tritile
