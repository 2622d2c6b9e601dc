/*
 * Follows a run from outside the game by polling the scene in coroutines and telling its owner
 * through callbacks. Start subscribes to the game's results, sets up a named level and starts the
 * watchers. Watch goes round once per level: it waits for the board, then for the result, reports
 * it, counts it and waits for the next set-up. The other routines only ask for pictures of popups
 * and the calendar, alongside it. The result handler and Watch share resultIn_ and result_, and
 * begun_ marks where the current frame budget starts.
 */
#include "app/PlaySession.h"

#include "app/screens/FreeGoldPopupLayout.h"

#include "common/GameMode.h"
#include "daily/CalendarScreen.h"
#include "game/BoosterManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "popups/ResultPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile {

namespace {

bool OnScreen(Scene& scene, const char* id) {
    const ScreenManager* screens = ScreenManager::Instance(scene);
    return screens && screens->CurrentScreenId() == id;
}

// "level-3" as the result lines say it: "level 3".
std::string Spoken(std::string name) {
    if (auto dash = name.find('-'); dash != std::string::npos) name[dash] = ' ';
    return name;
}

}  // namespace

// Levels are numbered from 1, so with 50 of them 50 passes and 51 is refused. Without a
// DataGameContainer both counts are 0 and any level above 0 is refused. A bot may do without
// campaign levels if a daily one is named.
std::string PlaySession::CheckStart(Scene& scene, std::optional<int> campaignLevel,
                                    std::optional<int> dailyLevel, bool bot) {
    const DataGameContainer* levels = scene.FindComponent<DataGameContainer>();
    const auto normal = levels ? levels->GetLevelsNormalData().size() : 0;
    const auto daily = levels ? levels->GetLevelsDailyData().size() : 0;
    auto beyond = [](const char* kind, int n, std::size_t count) {
        return std::string("there is no ") + kind + " level " + std::to_string(n) + " (the game has " +
               std::to_string(count) + ")";
    };
    if (campaignLevel && static_cast<std::size_t>(*campaignLevel) > normal)
        return beyond("campaign", *campaignLevel, normal);
    if (dailyLevel && static_cast<std::size_t>(*dailyLevel) > daily)
        return beyond("daily", *dailyLevel, daily);
    if (bot && normal == 0 && !dailyLevel) return "there are no campaign levels for the bot to play";
    return {};
}

// Needs game_ to be set, which holds for the watchers because Start returns before starting them
// when there is no GameManager.
bool PlaySession::InPlay() const {
    return OnScreen(scene(), "game") && !game_.get()->IsPlayingAnimation;
}

bool PlaySession::Guiding() const {
    const TutorialManager* tutorial = scene().FindComponent<TutorialManager>();
    return tutorial && tutorial->IsGuiding();
}

// Counts from begun_, which Watch resets before each long wait, so every such wait has a budget of
// its own.
bool PlaySession::Overdue() const {
    return scene().time().frameCount - begun_ >= frameBudget;
}

// A true result tells Watch to stop, and onFinished has then already been called. With only daily
// levels counted, a campaign level leaves played_ alone and adds to onTheWay_; at the default
// limit of 60 the sixtieth ends the run.
bool PlaySession::CountPlayed() {
    if (countDailyOnly && game_.get()->GetGameMode() != GameMode::DAILY) {
        // Levels on the way to the daily challenge; a run whose challenge never opens still ends.
        if (++onTheWay_ < mostOnTheWay) return false;
        if (onResultLine)
            onResultLine("bot: no daily challenge after " + std::to_string(onTheWay_) + " levels");
        if (onFinished) onFinished();
        return true;
    }
    ++played_;
    if (levelsToPlay <= 0 || played_ < levelsToPlay) return false;
    if (onFinished) onFinished();
    return true;
}

void PlaySession::Start() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game_ = game;
    // Subscribed before any level is set up, so no result can come unheard. The handler only
    // stores the data and raises a flag; Watch picks both up when it next polls.
    subscription_ = game->ResultRecorded.Subscribe([this](const std::array<int, 3>& data) {
        result_ = data;
        resultIn_ = true;
    });
    if (campaignLevel || dailyLevel) {
        // If both kinds are named the daily one wins, here and in the number below.
        game->SetGameMode(dailyLevel ? GameMode::DAILY : GameMode::NORMAL);
        // The command line counts from 1 and the game from 0; LevelName adds the 1 back.
        game->SetupGame((dailyLevel ? *dailyLevel : *campaignLevel) - 1);
        if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("game");
    }
    StartRoutine(Watch());
    StartRoutine(WatchPopups());
    StartRoutine(WatchGift());
    StartRoutine(WatchFreeGold());
    StartRoutine(WatchCalendar());
    StartRoutine(WatchDailyBonus());
}

bool PlaySession::PopupOnTop(const char* id) const {
    const PopupManager* popups = PopupManager::Instance(scene());
    return popups && popups->IsPopupOpen() && popups->LastPopupOpen() == id;
}

// Runs until both popups have been dealt with, in whichever order they come.
Routine PlaySession::WatchPopups() {
    // Pictured once their entrance has played, before the bot has read them.
    while (!introduced_ || !offered_) {
        co_await WaitUntil{[this] {
            return (!introduced_ && PopupOnTop(BoosterManager::kTutorialPopup)) ||
                   (!offered_ && PopupOnTop("secondchance"));
        }};
        if (!introduced_ && PopupOnTop(BoosterManager::kTutorialPopup)) {
            co_await Wait(0.5f);
            const BoosterManager* boosters = BoosterManager::Instance(scene());
            // The same popup id may show another booster's introduction. Only when the first
            // hint's tutorial is active is it the one wanted; otherwise introduced_ stays false
            // and the next opening is tried.
            const CanvasGroup* undo = boosters && !boosters->hintInfors.empty()
                                          ? boosters->hintInfors.front().tutorial.get()
                                          : nullptr;
            if (undo && undo->gameObject()->activeInHierarchy()) {
                introduced_ = true;
                if (onMoment) onMoment("booster-intro-undo");
            }
            // Without this wait, an introduction that is not the undo's would be found again at
            // once and checked over and over while it stays up.
            co_await WaitUntil{[this] { return !PopupOnTop(BoosterManager::kTutorialPopup); }};
        } else {
            co_await Wait(0.5f);
            offered_ = true;
            if (PopupOnTop("secondchance") && onMoment) onMoment("secondchance");
        }
    }
}

// A missing popup, or one of another type, gives a null cast and counts as not inviting.
bool PlaySession::GiftInviting() const {
    const PopupManager* popups = PopupManager::Instance(scene());
    const auto* result = popups ? dynamic_cast<const ResultPopup*>(popups->GetPopupById("result")) : nullptr;
    return result && result->isEarnReward;
}

Routine PlaySession::WatchGift() {
    // The box stops inviting while its popup is still up only when a watched video opened it.
    for (;;) {
        co_await WaitUntil{[this] { return PopupOnTop("result") && GiftInviting(); }};
        // Two things end this wait. If the result popup is no longer on top, the gift was left or
        // covered and the loop starts over; if it is still on top, the box itself stopped inviting
        // and the loop ends.
        co_await WaitUntil{[this] { return !PopupOnTop("result") || !GiftInviting(); }};
        if (PopupOnTop("result")) break;
    }
    co_await Wait(kGiftFlying);
    if (onMoment) onMoment("gift-granted");
}

Routine PlaySession::WatchDailyBonus() {
    co_await WaitUntil{[this] {
        if (!PopupOnTop(GameManager::kDailyBonusPopup))
            return false;  // asked every frame: the cheap question first
        // PopupOnTop has just found the manager, so the instance is not null here. The popup must
        // also have finished its animation before the picture is asked for.
        const Popup* bonus = PopupManager::Instance(scene())->GetPopupById(GameManager::kDailyBonusPopup);
        return bonus && !bonus->isPlayingAnimation;
    }};
    if (onMoment) onMoment("daily-bonus");
}

Routine PlaySession::WatchFreeGold() {
    co_await WaitUntil{[this] {
        if (!PopupOnTop(kFreeGoldPopupId)) return false;  // asked every frame: the cheap question first
        const Popup* offer = PopupManager::Instance(scene())->GetPopupById(kFreeGoldPopupId);
        return offer && !offer->isPlayingAnimation;
    }};
    if (onMoment) onMoment("free-gold");
}

// Looks the screen up on each call and gives false while the screen or its button is missing, so
// Watch's wait then ends by the frame budget.
bool PlaySession::CalendarSettled() {
    const CalendarScreen* calendar = scene().FindComponent<CalendarScreen>();
    const GameObject* play = calendar ? calendar->buttonPlay.get() : nullptr;
    return OnScreen(scene(), "calendar") && play && play->activeSelf();
}

Routine PlaySession::WatchCalendar() {
    const CalendarScreen* calendar = scene().FindComponent<CalendarScreen>();
    if (!calendar) co_return;
    bool rewardPictured = false;
    for (;;) {
        // The two captured pointers are the most a condition may hold, for the reason noted in
        // Watch.
        co_await WaitUntil{[this, calendar] {
            const GameObject* play = calendar->buttonPlay.get();
            return OnScreen(scene(), "calendar") &&
                   (calendar->calendarReward || (play && play->activeSelf()));
        }};
        // The flag lets the reward branch run once; from then on a reward no longer keeps the loop
        // from reaching the calendar picture below.
        if (calendar->calendarReward && !rewardPictured) {
            co_await Wait(kRewardFlying);
            rewardPictured = true;
            if (OnScreen(scene(), "calendar") && onMoment) onMoment("month-reward");
            continue;
        }
        co_await Wait(1.f);  // the screen's entrance has played
        // The player may have left during the second's wait, so the screen is checked again.
        if (OnScreen(scene(), "calendar") && onMoment) onMoment("calendar");
        // Waiting for the calendar to close gives one picture per visit instead of one every
        // second.
        co_await WaitUntil{[this] { return !OnScreen(scene(), "calendar"); }};
    }
}

void PlaySession::OnDestroy() {
    // The handler captures this, so it must not stay subscribed after the session is gone. The
    // game is null if Start found none.
    if (GameManager* game = game_.get()) game->ResultRecorded.Unsubscribe(subscription_);
}

// A campaign level with id 2 gives "level-3". Picture names use this form and the result lines
// pass it through Spoken.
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
        begun_ = scene().time().frameCount;
        co_await WaitUntil{[this] { return InPlay() || Overdue(); }};
        // False means the budget ran out before a board appeared. The turn then skips its waits
        // and pictures and is reported as "no level" given up.
        started_ = InPlay();
        const std::string level = started_ ? LevelName() : "";  // this one until the next set-up
        // Conditions capture at most two pointers: g++ 12 frees a WaitUntil's condition twice when it does
        // not fit std::function's own buffer.
        if (started_ && !tutorialPictured_ && Guiding()) {
            // The guided first level, once: the hand over the dimmed board, before the first guided pick.
            tutorialPictured_ = true;
            if (onMoment) onMoment("tutorial");
        }
        co_await Wait(started_ ? 3.f : 0.f);
        // A level that ended within the three seconds gets no mid-level picture.
        if (started_ && !resultIn_ && onMoment) onMoment(level + "-mid");
        co_await WaitUntil{[this] { return !started_ || resultIn_ || Overdue(); }};
        // The flag is read and then cleared at once, so the next turn waits for a result of its
        // own.
        gaveUp_ = !resultIn_;
        resultIn_ = false;
        const std::string spoken = started_ ? Spoken(level) : "no level";
        // With result_ holding 41 in its first place and 2 in its last, a won level 3 reads "level
        // 3: won, 2 stars, 41 s".
        const std::string line =
            gaveUp_ ? spoken + ": given up after " + std::to_string(frameBudget) + " frames"
                    : spoken + ": " + (!game.IsGameOver ? "won" : "lost") + ", " +
                          std::to_string(result_[2]) + " stars, " + std::to_string(result_[0]) + " s";
        if (onResultLine) onResultLine(line);
        if (!gaveUp_ && onMoment) onMoment(level + "-end");
        co_await Wait(gaveUp_ ? 0.f : resultReadTime);
        if (!gaveUp_ && onMoment) onMoment("result-" + level);
        // CountPlayed has not run yet for this level, hence the + 1: with three levels to play and
        // two counted, 2 + 1 reaches 3 and this is the last.
        const bool lastDaily = countDailyOnly && !gaveUp_ && game.GetGameMode() == GameMode::DAILY &&
                               levelsToPlay > 0 && played_ + 1 >= levelsToPlay;
        if (lastDaily && onLastDaily) {
            onLastDaily();
            // Back on the calendar the win and any reward it earns play out, and are pictured, first.
            begun_ = scene().time().frameCount;
            co_await WaitUntil{[this] { return CalendarSettled() || Overdue(); }};
            co_await Wait(1.5f);
        }
        // Comes after the calendar wait because it may call onFinished, which ends the run. It
        // also comes before onGaveUp, so nobody is asked to take the player home once the run is
        // over.
        if (CountPlayed()) co_return;
        if (gaveUp_ && onGaveUp) onGaveUp();
        // The next level begins when the popup's button (or the menu's Play) sets a board up again.
        begun_ = scene().time().frameCount;
        // After a result the old board can still satisfy InPlay, so the start of a new deal is
        // awaited before the loop looks for a board. A level given up skips this, and the top of
        // the loop does the waiting.
        co_await WaitUntil{[this] { return gaveUp_ || game_.get()->IsPlayingAnimation || Overdue(); }};
    }
}

}  // namespace tritile
