// The level clock, the star times and the star icons and markers of the time bar.
#include <algorithm>

#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Image.h"
#include "ui/PopupManager.h"

namespace tritile {

// Turns a tile count into four time limits, runs the level clock against them and keeps the time
// bar and stars in step. The limits sit in timeEarnStarInLevel with the star count as index, so
// the other methods depend on this one having run; with an empty list the clock stands still.
// FixedUpdate moves timeLevel forward, UpdateTime takes time off it, and both redraw the bar and
// then call RefeshStar.
void GameManager::CaculatorTimeEarnStar(int totalTileInLevel) {
    timeEarnStarInLevel.clear();
    for (float factor : {TIME_COMPLETE_ONE_TILE_0_STAR, TIME_COMPLETE_ONE_TILE_1_STAR,
                         TIME_COMPLETE_ONE_TILE_2_STAR, TIME_COMPLETE_ONE_TILE_3_STAR})
        timeEarnStarInLevel.push_back(RoundToWholeSeconds(static_cast<double>(totalTileInLevel) * factor));
    timeFillAmountPerCent =
        timeEarnStarInLevel[0] > 0 ? 1.f / static_cast<float>(timeEarnStarInLevel[0]) : 0.f;
}

void GameManager::FixedUpdate() {
    if (!isUpdate || dataInGame.tutorial || timeEarnStarInLevel.empty()) return;
    if (const PopupManager* popups = PopupManager::Instance(scene()); popups && popups->IsPopupOpen()) return;
    const float t0 = static_cast<float>(timeEarnStarInLevel[0]);
    // The clock stops at the zero-star limit, so the bar ends at exactly 0.
    timeLevel = std::min(timeLevel + GameTime::fixedDeltaTime(), t0);
    const float left = t0 - timeLevel;
    if (Image* bar = progressTime.get()) bar->fillAmount = left > 0 ? left * timeFillAmountPerCent : 0.f;
    RefeshStar();
}

void GameManager::UpdateTime(float value) {
    if (dataInGame.tutorial || timeEarnStarInLevel.empty()) return;
    // The clock may drop below zero here, which would push the fill above 1, hence the cap on the
    // bar.
    timeLevel -= value;
    const float fill = timeFillAmountPerCent * (static_cast<float>(timeEarnStarInLevel[0]) - timeLevel);
    if (Image* bar = progressTime.get()) bar->fillAmount = std::min(fill, 1.f);
    RefeshStar();
}

int GameManager::CaculatorStarWinGame() const {
    // Tries the highest star first, because a fast time meets the looser limits too. With limits
    // 200, 150, 100, 50, a time of 120 fails index 3 and 2 and returns 1.
    for (int k = static_cast<int>(timeEarnStarInLevel.size()) - 1; k >= 0; --k)
        if (timeLevel <= static_cast<float>(timeEarnStarInLevel[static_cast<std::size_t>(k)])) return k;
    return 0;
}

void GameManager::RefeshStar() {
    const int earned = CaculatorStarWinGame();
    // Once the display has reached zero stars it stays there, even if UpdateTime takes time off,
    // until SetupGame sets starsLevel to 3 again.
    if (starsLevel == 0 || starsLevel == earned) return;
    starsLevel = earned;
    VisibleObjs(stars, false);
    for (int i = 0; i < starsLevel && i < static_cast<int>(stars.size()); ++i)
        if (GameObject* star = stars[static_cast<std::size_t>(i)].get()) star->SetActive(true);
}

void GameManager::RefeshPositionStar() {
    if (timeEarnStarInLevel.empty() || timeEarnStarInLevel[0] <= 0) return;
    const int last = static_cast<int>(timeEarnStarInLevel.size()) - 1;
    for (int j = 0; j < static_cast<int>(starsRect.size()); ++j) {
        GameObject* marker = starsRect[static_cast<std::size_t>(j)].get();
        // Markers run opposite to the limits: with four limits, marker 0 takes index 3, the
        // three-star time.
        const int k = last - j;
        if (!marker || !marker->rect() || k < 0) continue;
        const float offset =
            j < static_cast<int>(rangeStars.size()) ? rangeStars[static_cast<std::size_t>(j)] : 0.f;
        const float x = progressWidth / static_cast<float>(timeEarnStarInLevel[0]) *
                            static_cast<float>(timeEarnStarInLevel[static_cast<std::size_t>(k)]) +
                        offset + marker->RectSize().x / 2;
        marker->rect()->anchoredPosition.x = x;
    }
}

Routine GameManager::AnimationProgressSlider(Ref<Image> processImage, float fillAmount, float smoothSpeed,
                                             std::function<void()> action, float waitTimeBegin) {
    co_await Wait(waitTimeBegin);
    float elapsed = 0;
    while (elapsed <= 0.6f) {
        elapsed += time().deltaTime();
        if (Image* image = processImage.get()) {
            // The step is limited per frame, not per second, and smoothSpeed must not be negative
            // for the clamp to be valid.
            const float step = std::clamp(fillAmount - image->fillAmount, -smoothSpeed, smoothSpeed);
            image->fillAmount += step;
        }
        co_await NextFrame();
    }
    // The loop ends by time, so a slow fill may still be short of its target; this sets the exact
    // value before the action runs.
    if (Image* image = processImage.get()) image->fillAmount = fillAmount;
    co_await Wait(0.02f);
    if (action) action();
}

}  // namespace tritile
