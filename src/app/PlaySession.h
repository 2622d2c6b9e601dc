#pragma once
// What this run does besides the player's own taps: start the level the command line names, report each
// result as one line ("level N: won|lost, S stars, T s"), ask for pictures of what is on screen (the menu,
// the board mid-level and at its end, the result popup), and end the run after a number of levels.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameManager;

class PlaySession : public MonoHandler {
  public:
    std::optional<int> campaignLevel;  // from 1
    std::optional<int> dailyLevel;     // from 1
    int levelsToPlay = 0;              // 0: play on until the window closes
    float resultReadTime = 4.5f;       // seconds for the result popup's stars to land before its picture
    std::function<void(const std::string&)> onResultLine;
    std::function<void()> onFinished;
    // Called with a picture's name: "menu", "level-3-mid", "level-3-end", "result-level-3", "daily-2-mid"...
    std::function<void(const std::string& name)> onMoment;

    int levelsPlayed() const { return played_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Routine Watch();
    std::string LevelName() const;

    Ref<GameManager> game_;
    int subscription_ = 0;
    int played_ = 0;
    bool resultIn_ = false;
    std::array<int, 3> result_{};
};

}  // namespace tritile
