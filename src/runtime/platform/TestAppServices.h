#pragma once
// The application as tests see it: they raise pause and quit themselves, and read which pages were opened and
// how often the game asked to quit.
#include <string>
#include <vector>

#include "runtime/platform/AppServices.h"

namespace tritile {

class TestAppServices : public AppServices {
  public:
    // As if the player left the game (true) or came back (false); raised even when nothing changes.
    void RaisePause(bool paused) {
        if (this->paused() == paused) OnPause().Raise(paused);
        SetPaused(paused);
    }
    // As if the system asked the application to end (the window closed).
    void RaiseQuit() { RequestQuit(); }

    void Quit() override {
        ++quitCalls;
        AppServices::Quit();
    }

    std::vector<std::string> openedUrls;  // the pages that passed the check, in order
    int quitCalls = 0;

  protected:
    bool OpenInSystem(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

}  // namespace tritile
