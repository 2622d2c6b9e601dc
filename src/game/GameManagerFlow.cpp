// The start of a run, the choice of a level, its set-up and the recording of its result.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/PlayingManager.h"
#include "common/ConstValue.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/RecordCheck.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/AppServices.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/ui/Image.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace tritile {

namespace {

// A missing sound manager is reported by the lookup itself, once for each sound it cannot play.
void Play(Scene& scene, const char* sound) {
    if (SoundManager* sounds = SoundManager::Instance(scene)) sounds->SoundPlayOneShot(sound);
}

// The level lists; a scene without them (a test of the record alone) has none, quietly.
DataGameContainer* Levels(Scene& scene) {
    return DataGameContainer::Exists(scene) ? DataGameContainer::Instance(scene)
                                            : scene.FindComponent<DataGameContainer>();
}

}  // namespace

int GameManager::RoundToWholeSeconds(double seconds) {
    // Spelled out rather than left to the floating-point rounding mode, which any library may change.
    const double whole = std::floor(seconds);
    const double rest = seconds - whole;
    const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0);
    return static_cast<int>(up ? whole + 1 : whole);
}

void GameManager::StartUp() {
    if (app_) {
        app_->SetTargetFrameRate(60);
        app_->SetMultiTouch(false);
    }
    DataGameContainer* levels = Levels(scene());
    if (levels) levels->Initialized();
    if (AdProvider* ads = scene().Service<AdProvider>()) {
        ads->StartAds();
        ads->ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    }
    LoadData();
    LoadStatistics();
    LoadLanguage();
    CheckRecord();
    if (testMode && levels) {
        KeyValueStore* store = Store();
        for (const auto& level : levels->GetLevelsNormalData()) {
            level->levelStats.star = scene().random().Range(1, 3);
            level->levelStats.isComplete = true;
            if (store) level->Save(*store);
        }
        dataInGame.lastLevel = static_cast<int>(levels->GetLevelsNormalData().size()) - 1;
    }
    UpdateGold(testMode ? 60000 : 0, true);
    ChangeTheme(false);
    // The daily bonus opens on Start, once the popup manager is awake.
}

void GameManager::CheckRecord() {
    const DataGameContainer* levels = Levels(scene());
    RecordLimits limits;
    if (levels) limits.levels = static_cast<int>(levels->GetLevelsNormalData().size());
    // The built-in English table stands in for missing tables; it says nothing of the player's choice.
    if (languageTablesRead_) limits.languages = static_cast<int>(languageDataList.size());
    if (!themeDatas.empty()) limits.themes = static_cast<int>(themeDatas.size());
    bool repaired = false;
    if (const auto changed = BringIntoRange(dataInGame, limits); !changed.empty()) {
        std::string list;
        for (const std::string& piece : changed) list += (list.empty() ? "" : ", ") + piece;
        log().Warning("[GameManager] the stored player record had values out of range: " + list);
        repaired = true;
    }
    if (levels) {
        const int behind = dataInGame.lastLevel;
        if (const auto furthest = CatchUpWithStats(dataInGame, levels->GetLevelsNormalData())) {
            log().Warning("[GameManager] the stored player record was behind its level stats: lastLevel " +
                          std::to_string(behind) + " -> " + std::to_string(dataInGame.lastLevel) +
                          ", past level " + std::to_string(*furthest + 1) + " won");
            repaired = true;
        }
    }
    if (repaired) SaveData();
}

bool GameManager::OutRangeLevel() const {
    const DataGameContainer* levels = Levels(scene());
    const int count = levels ? static_cast<int>(levels->GetLevelsNormalData().size()) : 0;
    return dataInGame.lastLevel > count - 1;
}

void GameManager::PlayGameLastLevel() {
    // Asked once the level is set up: the set-up forgets the open popups, and the request would then be
    // out of the back key's reach.
    const bool askRating =
        LEVEL_SHOW_RATE_US > 0 && (currentLevelData->id + 1) % LEVEL_SHOW_RATE_US == 0 && !dataInGame.rateUs;
    int level = dataInGame.lastLevel;
    if (OutRangeLevel()) {
        const DataGameContainer* levels = Levels(scene());
        level = levels ? static_cast<int>(levels->GetLevelsNormalData().size()) - 1 : 0;
    }
    SetupGame(level);
    if (askRating) OnOpenRate();
}

void GameManager::ReplayLevel() {
    if (currentLevelData) SetupGame(currentLevelData->id);
}

void GameManager::OnOpenRate() {
    PopupManager* popups = PopupManager::Instance(scene());
    if (!popups || !popups->GetPopupById("rate")) return;
    if (popups->IsPopupOpen() && popups->LastPopupOpen() == "setting") popups->Hide(false);
    popups->Show("rate");
}

void GameManager::PlayGameLevelCustom(std::shared_ptr<LevelData> levelData) {
    if (!levelData) return;
    currentLevelData = std::move(levelData);
    testLevelEditor = true;
    SetupGame(currentLevelData->id);
}

void GameManager::SetupGame(int level) {
    scene().tweener().CancelAll();
    if (PopupManager* popups = PopupManager::Instance(scene())) popups->ClearPopup();
    Play(scene(), "startplay");

    IsActiveButton = false;
    timeLevel = 0;
    starsLevel = 3;
    VisibleObjs(stars, true);

    if (Image* bar = progressTime.get()) bar->fillAmount = 1;

    if (testLevelEditor) {
        testLevelEditor = false;
    } else if (const DataGameContainer* levels = Levels(scene())) {
        const auto& list =
            gameMode == GameMode::NORMAL ? levels->GetLevelsNormalData() : levels->GetLevelsDailyData();
        if (level < 0 || level >= static_cast<int>(list.size())) {
            log().Error("[GameManager] SetupGame: there is no level " + std::to_string(level));
            return;
        }
        currentLevelData = list[static_cast<std::size_t>(level)];
    }
    CountDayPlayed();
    ShowLevelTitle();
    IsPlayingAnimation = true;
    ShowHeader({0, 3, 4, 6});
    if (PlayingManager* playing = PlayingManager::Instance(scene())) {
        playing->Reset();
        playing->highContrastTiles = dataInGame.highContrastTiles;
        playing->SetUpBoard();
    }
    RefeshPositionStar();
    StartLevel.Raise();
}

void GameManager::ResultGame(bool gameOver) {
    IsGameOver = gameOver;
    // Only the result just recorded may send the player back to the calendar.
    IsWinDaily = false;
    // The clock may run below zero (triples take time off it); what is recorded and shown never does.
    std::array<int, 3> data{std::max(0, RoundToWholeSeconds(timeLevel)), 0, 0};
    if (gameOver) {
        Play(scene(), "gameover");
    } else {
        Play(scene(), "win");
        data[2] = CaculatorStarWinGame();
        if (gameMode == GameMode::NORMAL) {
            // Never past "all won", so a record edited or damaged out of range cannot overflow here.
            const DataGameContainer* levels = Levels(scene());
            const int allWon = levels ? static_cast<int>(levels->GetLevelsNormalData().size())
                                      : std::numeric_limits<int>::max();
            if (!currentLevelData->IsLevelCompleted() && dataInGame.lastLevel < allWon)
                dataInGame.lastLevel += 1;
            currentLevelData->RecordWin(data[2], data[0]);
            SaveData({currentLevelData->StatsEntry()});
        }
        if (gameMode == GameMode::DAILY) {
            CurrentCalendarItem->complete = true;
            SaveCalendarItemData(DailyDayKey, *CurrentCalendarItem);
            IsWinDaily = true;
            DayComplete += 1;
        }
    }
    data[1] = currentLevelData->levelStats.bestTime;
    // Without its popup the result has no way on; Show names a missing "result" itself. What the pause button
    // or the gold display opened after the level was decided gives way to it: the next level's deal forgets
    // the open list, and it would stay on display over that board.
    if (PopupManager* popups = PopupManager::Instance(scene())) {
        for (const char* opened : {"freegold", "language", "setting"})
            if (popups->IsPopupOpen() && popups->LastPopupOpen() == opened) popups->Hide(false);
        popups->Show("result", {data[0], data[1], data[2]});
    } else {
        log().Error("[GameManager] No popup manager to show the result");
    }
    ResultRecorded.Raise(data);
}

void GameManager::GoHome() {
    ReturnHome.Raise();
}

int GameManager::GetTotalPage() {
    const DataGameContainer* levels = Levels(scene());
    const int count = levels ? static_cast<int>(levels->GetLevelsNormalData().size()) : 0;
    log().Info("Page " + std::to_string(count));
    return (count + ConstValue::LEVELS_ONE_PAGE - 1) / ConstValue::LEVELS_ONE_PAGE;
}

std::vector<std::shared_ptr<LevelData>> GameManager::GetListLevelPage(int position) {
    std::vector<std::shared_ptr<LevelData>> page;
    const DataGameContainer* levels = Levels(scene());
    if (!levels || position < 0) return page;
    const auto& all = levels->GetLevelsNormalData();
    const std::size_t first = static_cast<std::size_t>(position) * ConstValue::LEVELS_ONE_PAGE;
    for (std::size_t i = first; i < all.size() && i < first + ConstValue::LEVELS_ONE_PAGE; ++i)
        page.push_back(all[i]);
    return page;
}

}  // namespace tritile
