#include "app/AutoPlayer.h"

#include "app/screens/DailyBonusPopupLayout.h"
#include "app/screens/FreeGoldPopupLayout.h"

#include <algorithm>
#include <map>
#include <vector>

#include "board/GridPosition.h"
#include "board/PlayingManager.h"
#include "board/TileLock.h"
#include "board/TileObj.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarScreen.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "popups/ResultPopup.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TreeOrder.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/MenuScreen.h"

namespace tritile {

namespace {

// A player sees a tile's face while some quarter of it is not covered by the layer above.
bool Visible(const TileObj& tile) {
    const GridPosition* place = tile.TablePositionValue();
    if (!place) return false;
    bool covered[2][2] = {};
    for (const TileObj* above : tile.Top) {
        const GridPosition* a = above->TablePositionValue();
        if (!a) continue;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int cx = place->X + dx, cy = place->Y + dy;
                if (cx >= a->X && cx <= a->X + 1 && cy >= a->Y && cy <= a->Y + 1) covered[dy][dx] = true;
            }
    }
    return !(covered[0][0] && covered[0][1] && covered[1][0] && covered[1][1]);
}

}  // namespace

Vec3 AutoPlayer::TapPoint(Scene& scene, const TileObj& tile) {
    const Vec3 middle = tile.gameObject()->position();
    const BoxCollider2D* box = tile.collider.get();
    if (!box) return middle;
    auto takes = [&](Vec2 at) {
        for (Collider2D* hit : scene.physics().OverlapPointAll(at)) {
            const auto* other = hit->GetComponent<TileObj>();
            if (other && other != &tile && other->GetLayer() >= tile.GetLayer()) return false;
        }
        return true;
    };
    if (takes(middle.xy())) return middle;
    constexpr int kSteps = 6;
    const Rect bounds = box->WorldBounds();
    for (int y = 0; y <= kSteps; ++y)
        for (int x = 0; x <= kSteps; ++x) {
            const Vec2 at{bounds.x + bounds.w * (0.05f + 0.9f * static_cast<float>(x) / kSteps),
                          bounds.y + bounds.h * (0.05f + 0.9f * static_cast<float>(y) / kSteps)};
            if (takes(at)) return {at.x, at.y, middle.z};
        }
    return middle;
}

TileObj* AutoPlayer::Choose(Scene& scene, bool toLose) {
    PlayingManager* playing = PlayingManager::Instance(scene);
    if (!playing) return nullptr;
    std::map<int, int> inTray;  // face -> tiles waiting in the tray
    int live = 0;
    for (const TileObj* t : playing->tilesSelected)
        if (t && !t->IsPlayingAnimation) ++inTray[t->GetID()], ++live;
    std::map<int, int> freeCount, seenCount;
    std::vector<TileObj*> free;
    for (TileObj* t : playing->tilesOnLevel) {
        if (t->IsCompleted || t->TileOnBoxSelected) continue;
        if (Visible(*t)) ++seenCount[t->GetID()];
        // A tile still gliding onto the board is not there yet to be tapped; only a free one is asked where
        // it is, which costs a walk up the tree.
        if (t->CanClick() && Distance(t->gameObject()->position(), t->originPosition) < 0.01f)
            free.push_back(t), ++freeCount[t->GetID()];
    }
    if (free.empty()) return nullptr;
    if (toLose) {  // the face least present in the tray, so nothing is ever finished
        auto waiting = [&inTray](const TileObj* t) { return inTray[t->GetID()]; };
        return *std::min_element(free.begin(), free.end(),
                                 [&](const TileObj* a, const TileObj* b) { return waiting(a) < waiting(b); });
    }
    const int room = playing->maxSlotCheck - 1 - live;  // new tiles the tray takes without losing

    // What a pick would set free: a blocked tile below or beside it that the board's own rule frees without
    // it.
    auto freedBy = [](const TileObj& t) {
        std::vector<const TileObj*> freed;
        for (const auto* around : {&t.Bottom, &t.Left, &t.Right})
            for (const TileObj* n : *around)
                if (!n->CanClick() && TileLock::IsFree(*n, &t)) freed.push_back(n);
        return freed;
    };

    // Score each free tile: finishing a triple first, then faces already waiting, then faces with enough free
    // copies to finish, then what a pick uncovers; a pick that would leave the tray one tile from full
    // without a way to finish is the last resort.
    TileObj* best = nullptr;
    double bestScore = -1e9;
    for (TileObj* t : free) {
        const int face = t->GetID(), waiting = inTray[face], freeSame = freeCount[face];
        const auto freed = freedBy(*t);
        int freedSame = 0;
        double uncover = 0;
        for (const TileObj* f : freed) {
            if (f->GetID() == face) ++freedSame;
            uncover += inTray[f->GetID()] > 0 ? 60 : freeCount[f->GetID()] >= 2 ? 25 : 10;
        }
        const int needed = 3 - waiting;  // picks to finish this face, this one included
        const int reachable = freeSame + freedSame;
        double score;
        if (waiting >= 2)
            score = 1000;
        else if (reachable >= needed && needed - 1 <= room)
            score = 500 + 100 * waiting;
        else if (needed - 1 <= room - 1)
            score = 100 + 40 * waiting + 10 * seenCount[face];
        else
            score = -500;
        score += uncover + 0.1 * t->GetLayer();
        if (score > bestScore) bestScore = score, best = t;
    }
    return best;
}

std::string AutoPlayer::ChooseBooster(Scene& scene) {
    PlayingManager* playing = PlayingManager::Instance(scene);
    BoosterManager* boosters = BoosterManager::Instance(scene);
    GameManager* game = GameManager::Instance(scene);
    if (!playing || !boosters || !game || playing->tilesOnLevel.empty()) return "";
    auto usable = [&](BoosterType type, const char* name) {
        const HintInfor* infor = static_cast<std::size_t>(type) - 1 < boosters->hintInfors.size()
                                     ? &boosters->hintInfors[static_cast<std::size_t>(type) - 1]
                                     : nullptr;
        const bool paid =
            boosters->Count(type) > 0 || (infor && game->GetDataInGame().gold >= infor->goldBuy);
        return paid && !boosters->IsLockShown(type) && PressableButton(scene, name);
    };
    std::map<int, int> inTray, freeCount;
    int live = 0;
    for (const TileObj* t : playing->tilesSelected)
        if (t && !t->IsPlayingAnimation) ++inTray[t->GetID()], ++live;
    bool anyFree = false, completes = false, finishes = false;
    for (const TileObj* t : playing->tilesOnLevel)
        if (t->CanClick() && !t->TileOnBoxSelected && !t->IsCompleted)
            anyFree = true, ++freeCount[t->GetID()];
    for (const auto& [face, free] : freeCount) {
        if (inTray[face] >= 2) completes = true;
        if (inTray[face] + free >= 3) finishes = true;
    }
    if (live == playing->maxSlotCheck - 1 && !completes && live > 0 && usable(BoosterType::UNDO, "Undo"))
        return "Undo";
    if (anyFree && !finishes && usable(BoosterType::HINT, "Hint")) return "Hint";
    if (!anyFree && usable(BoosterType::SHUFFLE, "Shuffle")) return "Shuffle";
    return "";
}

Button* AutoPlayer::PressableButton(Scene& scene, const std::string& name) {
    // The first in the tree's order, as a player reading the screen from the top would find it.
    Button* first = nullptr;
    for (Button* b : scene.Listed<Button>())
        if (b->gameObject()->name == name && b->IsInteractable() &&
            (!first || ComesBefore(*b->gameObject(), *first->gameObject())))
            first = b;
    return first;
}

void AutoPlayer::Press(Input& input, Vec2 at, double now) {
    input.PointerMove(at);
    input.PointerDown(at);
    pressedAt_ = at;
    lastPress_ = now;
    triedBack_ = false;
}

void AutoPlayer::ReturnToMenu(Scene& scene) {
    if (PopupManager* popups = PopupManager::Instance(scene)) {
        const auto shown = popups->activePopups;  // hiding changes the list
        for (const Ref<Popup>& popup : shown)
            if (Popup* p = popup.get()) p->Hide(true);
        popups->ClearPopup();
    }
    if (ScreenManager* screens = ScreenManager::Instance(scene)) screens->Home();
}

void AutoPlayer::GoHome(Scene& scene, double now, const std::string& why) {
    const ScreenManager* screens = ScreenManager::Instance(scene);
    if (onLine)
        onLine("bot: " + why + " on " + (screens ? screens->CurrentScreenId() : "?") + ", back to the menu");
    ReturnToMenu(scene);
    wentHome_ = true;
    lastPress_ = nextTap_ = now;
    triedBack_ = false;
}

bool AutoPlayer::Unstick(Scene& scene, Input& input, double now) {
    if (now - lastPress_ < stuckSeconds) return false;
    const ScreenManager* screens = ScreenManager::Instance(scene);
    if (screens && screens->MainScreen())
        return false;  // back on the menu quits; the session ends a stuck run
    if (!triedBack_) {
        input.BackKey();
        triedBack_ = true;
        lastPress_ = now;
        return true;
    }
    GoHome(scene, now, "nothing to press for " + std::to_string(static_cast<int>(2 * stuckSeconds)) + " s");
    return true;
}

bool AutoPlayer::PressInterface(Scene& scene, Input& input, double now) {
    const PopupManager* popups = PopupManager::Instance(scene);
    const ScreenManager* screens = ScreenManager::Instance(scene);
    std::string wanted;
    // A rewarded video the bot asked for is watched to its end: its Close would forfeit what it pays for.
    const auto* cards = dynamic_cast<const SimulatedAdProvider*>(scene.Service<AdProvider>());
    if (cards && cards->rewardedVisible()) {
        waitingFor_.clear();
        return true;
    }
    if (!popups || !popups->IsPopupOpen() || popups->LastPopupOpen() != "result") giftAsked_.reset();
    if (PressableButton(scene, "Close")) {  // an advert over the game: a player closes it first
        wanted = "Close";
    } else if (popups && popups->IsPopupOpen()) {
        const std::string top = popups->LastPopupOpen();
        if (top == "result") {
            const auto* result = dynamic_cast<const ResultPopup*>(popups->GetPopupById("result"));
            const bool granting = result && result->isEarnReward;  // the box waits, unopened
            if (giftAsked_ && granting && now - *giftAsked_ < giftPatience) return true;
            const AdProvider* ads = scene.Service<AdProvider>();
            if (!giftAsked_ && granting && !playToLose && ads && ads->IsRewardedAdReady() &&
                PressableButton(scene, "Watch Video"))
                wanted = "Watch Video";
            else
                // Off to the daily challenge, a campaign result goes home, where the calendar is.
                wanted =
                    PressableButton(scene, "Next") && !homeAfterResult &&
                            !(playDaily && GameManager::Instance(scene)->GetGameMode() == GameMode::NORMAL)
                        ? "Next"
                        : "Home";
        } else if (top == GameManager::kDailyBonusPopup) {
            // Today's gift is taken; with none to take (fewer gifts than days) the offer is closed.
            wanted = PressableButton(scene, kDailyBonusClaim) ? kDailyBonusClaim : kDailyBonusClose;
        } else if (top == kFreeGoldPopupId) {
            wanted = "Close Free Gold";  // looked at, not watched: the bot earns its gold by playing
        } else if (top == BoosterManager::kTutorialPopup) {
            wanted = "Got It";
        } else if (top == "secondchance") {
            // Played on when a video is there to watch; a bot out to lose gives up at once.
            const AdProvider* ads = scene.Service<AdProvider>();
            wanted = !playToLose && ads && ads->IsRewardedAdReady() ? "Play On" : "No Thanks";
        } else if (top == "rate") {
            wanted = "Not Now";  // a bot has no opinion to give
        } else if (top == "setting" || top == "language") {
            wanted = top == "setting" ? "Close Settings" : "Close Language";
        }
    } else if (screens && screens->CurrentScreenId() == "menu") {
        wanted = playDaily && DailyChallengeOpen(scene) ? "Daily Challenge" : "Play";
    } else if (playDaily && screens && screens->CurrentScreenId() == "calendar") {
        return PressCalendar(scene, input, now);
    }
    if (wanted.empty()) {
        waitingFor_.clear();
        return false;
    }
    Button* button = PressableButton(scene, wanted);
    if (!button) return true;  // the interface is busy; the board is not the place to tap
    return PressWhenRead(input, now, wanted, *button->gameObject());
}

bool AutoPlayer::PressWhenRead(Input& input, double now, const std::string& wanted,
                               const GameObject& target) {
    if (wanted != waitingFor_) {
        waitingFor_ = wanted;
        seenSince_ = now;
    }
    if (now - seenSince_ < (wanted == "Next" || wanted == "Home" ? resultReadDelay : readDelay)) return true;
    const Canvas* canvas = Canvas::Of(target);
    if (!canvas) return true;
    Press(input, canvas->ScreenBounds(target).Center(), now);
    if (wanted == "Watch Video") giftAsked_ = now;
    if (wanted == "Next" || wanted == "Home") resultLeft_ = true;
    waitingFor_.clear();
    nextTap_ = now + tapInterval;
    return true;
}

bool AutoPlayer::DailyChallengeOpen(Scene& scene) {
    const MenuScreen* menu = scene.FindComponent<MenuScreen>();
    const GameObject* lock = menu ? menu->dailyChallengeLockedObj.get() : nullptr;
    return menu && (!lock || !lock->activeSelf());
}

namespace {

std::chrono::local_days DayOf(std::chrono::local_seconds moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

// Today's cell when the month shown holds it, else the screen's own selection.
int TodayOrSelected(const CalendarScreen& calendar) {
    const auto today = DayOf(calendar.Now());
    const auto& cells = calendar.calendarItems;
    for (int p = 0; p < static_cast<int>(cells.size()); ++p)
        if (const CalendarItem* cell = cells[static_cast<std::size_t>(p)].get();
            cell && cell->calendarItemData && DayOf(cell->GetDateTime) == today)
            return p;
    return calendar.currentSelect;
}

}  // namespace

int AutoPlayer::ChooseDay(const CalendarScreen& calendar) {
    const auto today = DayOf(calendar.Now());
    const auto& cells = calendar.calendarItems;
    for (int p = static_cast<int>(cells.size()) - 1; p >= 0; --p)
        if (const CalendarItem* cell = cells[static_cast<std::size_t>(p)].get();
            cell && cell->calendarItemData && cell->CanClick && !cell->calendarItemData->complete &&
            DayOf(cell->GetDateTime) <= today)
            return p;
    return -1;
}

bool AutoPlayer::PressCalendar(Scene& scene, Input& input, double now) {
    const CalendarScreen* calendar = scene.FindComponent<CalendarScreen>();
    const Button* play = PressableButton(scene, "Play Daily");
    if (!calendar || !play) return true;  // the win and its reward are still being shown
    int day = ChooseDay(*calendar);
    if (day < 0) {
        // Nothing open up to today in this month: the days before it lie in the months before.
        if (const Button* back = PressableButton(scene, "Prev Month"))
            return PressWhenRead(input, now, "Prev Month", *back->gameObject());
        day = TodayOrSelected(*calendar);  // every day within reach won: one of them once more
    }
    if (day < 0 || day >= static_cast<int>(calendar->calendarItems.size())) return true;
    if (day == calendar->currentSelect) return PressWhenRead(input, now, "Play Daily", *play->gameObject());
    const CalendarItem* cell = calendar->calendarItems[static_cast<std::size_t>(day)].get();
    return PressWhenRead(input, now, "Day " + cell->DayData, *cell->gameObject());
}

void AutoPlayer::Feed(Scene& scene, Input& input) {
    wentHome_ = false;
    if (pressedAt_) {  // a tap is a press and, one frame later, a release on the same spot
        input.PointerUp(*pressedAt_);
        pressedAt_.reset();
        return;
    }
    const double now = static_cast<double>(scene.time().now) / kTicksPerSecond;
    if (menuRequested_) {
        menuRequested_ = false;
        GoHome(scene, now, "gave up the level");
        return;
    }
    if (Unstick(scene, input, now)) return;
    if (now < nextTap_) return;
    if (PressInterface(scene, input, now)) return;
    GameManager* game = GameManager::Instance(scene);
    PlayingManager* playing = PlayingManager::Instance(scene);
    Camera* camera = scene.mainCamera();
    if (!game || !playing || !camera || game->IsPlayingAnimation || playing->IsGameOver) return;
    if (!playToLose && picksSinceBooster_ >= 2) {
        const std::string booster = ChooseBooster(scene);
        if (Button* button = booster.empty() ? nullptr : PressableButton(scene, booster))
            if (const Canvas* canvas = Canvas::Of(*button->gameObject())) {
                Press(input, canvas->ScreenBounds(*button->gameObject()).Center(), now);
                picksSinceBooster_ = 0;
                nextTap_ = now + tapInterval;
                return;
            }
    }
    TileObj* tile = Choose(scene, playToLose);
    if (!tile) return;
    if (resultLeft_ &&
        !goldLookedAt_) {  // once a run, on a dealt board after a result: what free gold offers
        if (Button* gold = PressableButton(scene, "Gold"))
            if (const Canvas* canvas = Canvas::Of(*gold->gameObject())) {
                Press(input, canvas->ScreenBounds(*gold->gameObject()).Center(), now);
                goldLookedAt_ = true;
                nextTap_ = now + tapInterval;
                return;
            }
    }
    // The middle first, as a finger goes; the tile still there on the next choice means that tap went to a
    // tile drawn over it, and only then is the search worth its cost.
    const Vec3 at = tile == lastTileTapped_ ? TapPoint(scene, *tile) : tile->gameObject()->position();
    lastTileTapped_ = tile;
    Press(input, camera->WorldToScreenPoint(at), now);
    ++picksSinceBooster_;
    nextTap_ = now + tapInterval;
}

}  // namespace tritile
