#include "app/PlaySession.h"

#include "common/GameMode.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"

namespace tritile {

void PlaySession::Start() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game_ = game;
    subscription_ = game->ResultRecorded.Subscribe([this](const std::array<int, 3>& data) {
        result_ = data;
        resultIn_ = true;
    });
    StartRoutine(PlayLevels());
}

void PlaySession::OnDestroy() {
    if (GameManager* game = game_.get()) game->ResultRecorded.Unsubscribe(subscription_);
}

void PlaySession::StartNext() {
    GameManager& game = *game_.get();
    if (dailyLevel) {
        game.SetGameMode(GameMode::DAILY);
        game.SetupGame(*dailyLevel - 1);
    } else if (campaignLevel && played_ == 0) {
        game.SetGameMode(GameMode::NORMAL);
        game.PlayGameSelectLevel(*campaignLevel - 1);
    } else {
        game.SetGameMode(GameMode::NORMAL);
        game.PlayGameLastLevel();
    }
}

Routine PlaySession::PlayLevels() {
    for (;;) {
        resultIn_ = false;
        StartNext();
        GameManager& game = *game_.get();
        const bool daily = game.GetGameMode() == GameMode::DAILY;
        const int number = game.GetCurrentLevelData().id + 1;
        co_await WaitUntil{[&game] { return !game.IsPlayingAnimation; }};
        co_await Wait(3.f);
        if (!resultIn_ && onMoment) onMoment("mid");
        co_await WaitUntil{[this] { return resultIn_; }};
        const bool won = !game.IsGameOver;
        const std::string line = std::string(daily ? "daily " : "level ") + std::to_string(number) + ": " +
                                 (won ? "won" : "lost") + ", " + std::to_string(result_[2]) + " stars, " +
                                 std::to_string(result_[0]) + " s";
        if (onResultLine) onResultLine(line);
        if (onMoment) onMoment("end");
        ++played_;
        if (levelsToPlay > 0 && played_ >= levelsToPlay) {
            if (onFinished) onFinished();
            co_return;
        }
        co_await Wait(pauseBetweenLevels);
    }
}

}  // namespace tritile
