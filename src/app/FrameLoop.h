#pragma once
// The last step of a run: frames until the window closes, a signal arrives, the frame budget is spent, the
// session has played its levels or the replay has run out. Each frame takes the input (the player's, the
// bot's, or the recording's), steps the scene (a fixed 1/60 s headless, the time that passed in a window, the
// recorded step in a replay), draws when something will see it and saves the pictures asked for.
#include "app/ProgramServices.h"
#include "app/RunScene.h"

namespace tritile {

class FrameLoop {
  public:
    FrameLoop(ProgramServices& services, RunScene& run) : s_(services), run_(run) {}
    // The exit status: 0, or 1 when the screenshot asked for was not written.
    int Run();

  private:
    void Draw(bool lastFrame);

    ProgramServices& s_;
    RunScene& run_;
    bool screenshotSaved_ = false;
    Vec2 safeAreaFor_{-1, -1};  // the screen size the safe area was last made for
};

}  // namespace tritile
