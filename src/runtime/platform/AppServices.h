#pragma once
// What the game asks of the application around it: the frame rate, touch handling, opening a web page,
// quitting; and what the application tells the game: it was paused or resumed, it is about to quit.
#include <string>
#include <string_view>

#include "runtime/platform/EventList.h"

namespace tritile {

class AppServices {
  public:
    static constexpr int kDefaultFrameRate = 60;

    virtual ~AppServices() = default;

    // Frames per second the main loop aims for; 0 or less means the default.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : kDefaultFrameRate; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Whether touches beyond the first one reach the game.
    void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool multiTouch() const { return multiTouch_; }

    // Raised with true when the game goes out of sight or loses focus, with false when it is back.
    EventList<bool>& OnPause() { return onPause_; }
    // Raised once, when the application is asked to end, in time for a last save.
    EventList<>& OnQuit() { return onQuit_; }

    // Opens a web page in the system's browser. Only http and https addresses are opened; false otherwise or
    // when the system could not open it.
    bool OpenUrl(const std::string& url);
    static bool IsWebUrl(std::string_view url);

    // Asks the application to end; the main loop stops once it sees QuitRequested.
    virtual void Quit() { RequestQuit(); }
    bool QuitRequested() const { return quitRequested_; }
    bool paused() const { return paused_; }

  protected:
    virtual bool OpenInSystem(const std::string& url) = 0;
    // The first request raises OnQuit; later ones change nothing.
    void RequestQuit();
    // Raises OnPause when the state changes.
    void SetPaused(bool paused);

  private:
    int targetFrameRate_ = kDefaultFrameRate;
    bool multiTouch_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    EventList<bool> onPause_;
    EventList<> onQuit_;
};

}  // namespace tritile
