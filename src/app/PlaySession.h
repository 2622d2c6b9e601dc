#pragma once
// Which levels this run plays, until the main menu and the result popup take the flow over: the level the
// command line names or the player's furthest one, then, after each result, the next one (or the same again
// after a loss). Each result is reported as one line: "level N: won|lost, S stars, T s".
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
    float pauseBetweenLevels = 2.5f;   // seconds the finished board stays in view
    // Called with each result line, and when the last level to play has ended.
    std::function<void(const std::string&)> onResultLine;
    std::function<void()> onFinished;
    // Called mid-level (once the board has been dealt and played a little) and at the end of each level.
    std::function<void(const std::string& what)> onMoment;

    int levelsPlayed() const { return played_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Routine PlayLevels();
    void StartNext();

    Ref<GameManager> game_;
    int subscription_ = 0;
    int played_ = 0;
    bool resultIn_ = false;
    std::array<int, 3> result_{};
};

}  // namespace tritile
