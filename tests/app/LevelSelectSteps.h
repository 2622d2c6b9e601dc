#pragma once
// A player's ways with the level select of a whole game: opening it, finding a level's tile, tapping it,
// dragging the pages.
#include <algorithm>
#include <vector>

#include "WholeGame.h"
#include "runtime/core/Input.h"
#include "runtime/ui/Canvas.h"
#include "ui/ScreenManager.h"
#include "ui/screens/LevelItem.h"
#include "ui/screens/LevelPage.h"
#include "ui/screens/LevelScreen.h"
#include "ui/screens/ScrollSnapRect.h"

namespace tritile::test {

struct LevelSelectSteps {
    WholeGame& whole;
    ScreenManager& screens = *ScreenManager::Instance(whole.scene);
    LevelScreen& levels = *static_cast<LevelScreen*>(screens.GetScreenById("levels"));
    ScrollSnapRect& pager = *levels.scrollSnapRect.get();

    void Open() {
        ASSERT_TRUE(whole.TapButton("Levels"));
        whole.Wait(1);
        ASSERT_EQ(screens.CurrentScreenId(), "levels");
    }
    // The tile showing level `number` (from 1), wherever its page object is; null when none shows it.
    LevelItem* Tile(int number) const {
        for (LevelPage* page : levels.levelPageContainers.pages)
            if (page->gameObject()->activeSelf())
                for (LevelItem* item : page->levelItems)
                    if (item->gameObject()->activeSelf() && item->levelData &&
                        item->levelData->id == number - 1)
                        return item;
        return nullptr;
    }
    void TapTile(int number) {
        LevelItem* item = Tile(number);
        ASSERT_NE(item, nullptr) << "level " << number << " is not on a page";
        whole.Tap(Canvas::Of(*item->gameObject())->ScreenBounds(*item->gameObject()).Center());
    }
    // A drag across the middle of the pages by `pixels` (positive: leftwards, towards the next page), over
    // `seconds`, released where it ends.
    void Drag(float pixels, float seconds) {
        const Vec2 from = Canvas::Of(*pager.gameObject())->ScreenBounds(*pager.gameObject()).Center();
        Input& input = whole.scene.input();
        input.BeginFrame();
        input.PointerMove(from);
        input.PointerDown(from);
        whole.scene.Step(1 / 60.f);
        const int frames = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            input.BeginFrame();
            input.PointerMove({from.x - pixels * static_cast<float>(i) / frames, from.y});
            whole.scene.Step(1 / 60.f);
        }
        input.BeginFrame();
        input.PointerUp({from.x - pixels, from.y});
        whole.scene.Step(1 / 60.f);
        whole.Wait(1);
    }
    int PageObjects() const {
        std::vector<LevelPage*> pages;
        for (const auto& root : whole.scene.roots()) root->GetComponentsInChildren(pages, true);
        return static_cast<int>(pages.size());
    }
    // Where the strip rests now, in pages.
    float StripPage() const { return -pager.StripPosition().x / pager.PageStep(); }
};

}  // namespace tritile::test
