#include "app/PlaySession.h"

#include "common/GameMode.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "ui/ScreenManager.h"

namespace tritile {

namespace {

bool OnScreen(Scene& scene, const char* id) {
    const ScreenManager* screens = ScreenManager::Instance(scene);
    return screens && screens->CurrentScreenId() == id;
}

}  // namespace

void PlaySession::Start() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game_ = game;
    subscription_ = game->ResultRecorded.Subscribe([this](const std::array<int, 3>& data) {
        result_ = data;
        resultIn_ = true;
    });
    if (campaignLevel || dailyLevel) {
        game->SetGameMode(dailyLevel ? GameMode::DAILY : GameMode::NORMAL);
        game->SetupGame((dailyLevel ? *dailyLevel : *campaignLevel) - 1);
        if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("game");
    }
    StartRoutine(Watch());
}

void PlaySession::OnDestroy() {
    if (GameManager* game = game_.get()) game->ResultRecorded.Unsubscribe(subscription_);
}

std::string PlaySession::LevelName() const {
    const GameManager& game = *game_.get();
    return std::string(game.GetGameMode() == GameMode::DAILY ? "daily-" : "level-") +
           std::to_string(game.GetCurrentLevelData().id + 1);
}

Routine PlaySession::Watch() {
    GameManager& game = *game_.get();
    if (OnScreen(scene(), "menu")) {
        co_await Wait(1.f);  // the menu's entrance has played
        if (onMoment) onMoment("menu");
    }
    for (;;) {
        co_await WaitUntil{[this, &game] { return OnScreen(scene(), "game") && !game.IsPlayingAnimation; }};
        const std::string level = LevelName();  // the level stays this one until the next set-up
        co_await Wait(3.f);
        if (!resultIn_ && onMoment) onMoment(level + "-mid");
        co_await WaitUntil{[this] { return resultIn_; }};
        resultIn_ = false;
        const bool won = !game.IsGameOver;
        std::string line = level + ": " + (won ? "won" : "lost") + ", " + std::to_string(result_[2]) +
                           " stars, " + std::to_string(result_[0]) + " s";
        line[line.find('-')] = ' ';
        if (onResultLine) onResultLine(line);
        if (onMoment) onMoment(level + "-end");
        co_await Wait(resultReadTime);
        if (onMoment) onMoment("result-" + level);
        ++played_;
        if (levelsToPlay > 0 && played_ >= levelsToPlay) {
            if (onFinished) onFinished();
            co_return;
        }
        // The next level begins when the popup's button (or the menu's Play) sets a board up again.
        co_await WaitUntil{[&game] { return game.IsPlayingAnimation; }};
    }
}

}  // namespace tritile
