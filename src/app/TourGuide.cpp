/*
 * Walks through the game by itself and asks for a picture of each screen, driven by one Feed call
 * a frame. Feed holds the current step and hands the frame to that step's handler, which waits
 * until its screen has been still for the settle time, then takes a picture or taps a button. A
 * tap spans two frames, the press in Tap and the release at the next Feed, and the bot plays the
 * boards in between. Next moves to another step and clears the picture count that many handlers
 * use as their place within a step.
 */
#include "app/TourGuide.h"

#include <cstdio>
#include <filesystem>

#include "app/screens/DailyBonusPopupLayout.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "popups/SecondChancePopup.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ScrollSnapRect.h"

namespace tritile {

namespace {

const char* kAdvertClose = "Close";  // the simulated advert cards' button

bool OnScreen(Scene& scene, const char* id) {
    // Without a ScreenManager in the scene the answer is false, so callers simply keep waiting.
    const ScreenManager* screens = ScreenManager::Instance(scene);
    return screens && screens->CurrentScreenId() == id;
}

bool SecondChanceOpen(Scene& scene) {
    const PopupManager* popups = PopupManager::Instance(scene);
    return popups && popups->IsPopupOpen() && popups->LastPopupOpen() == "secondchance";
}

// The popup is returned whether or not it is showing, so callers must test isShowing as well as
// null.
const Popup* ResultPopupOf(Scene& scene) {
    const PopupManager* popups = PopupManager::Instance(scene);
    return popups ? popups->GetPopupById("result") : nullptr;
}

}  // namespace

void TourGuide::Next(Step step, double now) {
    step_ = step;
    // The two times start equal and then part. since_ is pushed forward while a screen is still
    // moving, to measure its rest; stepStarted_ stays put, to measure the step against its budget.
    since_ = stepStarted_ = now;
    pictured_ = 0;
}

// The count rises even when nobody listens, so the steps advance the same way with or without
// pictures being saved.
void TourGuide::Picture(const std::string& name) {
    if (onPicture) onPicture(name);
    ++pictured_;
}

// Returns true only when the press was made. False means the button is missing or not pressable,
// or the pointer was still held, and most callers simply try again in a later frame. Callers that
// change step on true rely on Feed to send the release first.
bool TourGuide::Tap(Scene& scene, Input& input, const std::string& name) {
    if (input.pointerHeld()) {  // the bot's last tap, left halfway when the tour took over: it ends first
        input.PointerUp(input.pointerPosition());
        return false;
    }
    Button* button = AutoPlayer::PressableButton(scene, name);
    const Canvas* canvas = button ? Canvas::Of(*button->gameObject()) : nullptr;
    if (!canvas) return false;
    const Vec2 at = canvas->ScreenBounds(*button->gameObject()).Center();
    // The pointer is moved first so that the press begins over the button, at the centre of its
    // bounds on the screen.
    input.PointerMove(at);
    input.PointerDown(at);
    pressedAt_ = at;
    return true;
}

// Handles one frame of an open result. Adverts come first and end the frame, because they lie over
// the result; only then do the result's own pictures and buttons get their turn.
void TourGuide::Result(Scene& scene, Input& input, double now, bool won) {
    const double open = now - resultSince_;
    // The rewarded video the gift box asks for: pictured while it counts down, then watched to its end.
    const auto* ads = dynamic_cast<const SimulatedAdProvider*>(scene.Service<AdProvider>());
    // With another provider the cast gives null and this part is skipped. rewardedSince_ is set
    // the first time the video is seen and is later read as the sign that it was watched.
    if (ads && ads->rewardedVisible()) {
        if (rewardedSince_ < 0) rewardedSince_ = now;
        if (now - rewardedSince_ >= settle && !rewardedPictured_) {
            // Calls onPicture directly, not Picture: pictured_ numbers the result's own pictures,
            // and counting an advert would make the tour skip one of them. The interstitial below
            // does the same.
            if (onPicture) onPicture("advert-rewarded");
            rewardedPictured_ = true;
        }
        return;
    }
    // The interstitial that opens with the result: pictured the first time, closed as a player would.
    if (AutoPlayer::PressableButton(scene, kAdvertClose)) {
        // Half a second from the opening of the result passes before the advert is pictured or
        // closed. The picture takes one frame and the tap a later one.
        if (open < 0.5) return;
        if (!advertPictured_) {
            if (onPicture) onPicture("advert-interstitial");
            advertPictured_ = true;
        } else {
            Tap(scene, input, kAdvertClose);
        }
        return;
    }
    // One thing a frame: a picture, and the tap that leaves in a later frame, so no picture shows a press.
    if (won) {
        // The count leads through a win: 0 takes the stars, 1 the gift box, 2 tries the video
        // once. If the video was seen, the gift is pictured and the count becomes 3 before "Next"
        // is tapped; if it was not, "Next" is tapped with the count still at 2.
        if (pictured_ == 0 && open >= starsLanded) {
            Picture("result-win");
        } else if (pictured_ == 1 && open >= giftInviting) {
            Picture("result-win-gift");
        } else if (pictured_ == 2 && !watchTried_) {
            watchTried_ = true;
            Tap(scene, input, "Watch Video");
        } else if (pictured_ == 2 && rewardedSince_ >= 0) {
            // The video was watched: its gift on its way, gold to the gold display or a booster to its
            // button.
            if (giftSince_ < 0) giftSince_ = now;
            if (now - giftSince_ >= giftFlying) Picture("gift-granted");
        } else if (pictured_ >= 2 && Tap(scene, input, "Next")) {
            // Set before the step changes, so the bot plays the next level to lose it from its
            // first move.
            bot_.playToLose = true;
            Next(Step::Lose, now);
        }
        return;
    }
    if (pictured_ == 0 && open >= settle)
        Picture("result-loss");
    else if (pictured_ == 1 && Tap(scene, input, "Home"))
        Next(Step::Home, now);
}

// Uses the count as a phase: 0 waits for the offer to rest and pictures it, 1 closes it, 2 waits
// until it has been gone for the settle time. Closing raises the count by hand, as no picture
// belongs to it.
void TourGuide::FreeGold(Scene& scene, Input& input, double now) {
    const PopupManager* popups = PopupManager::Instance(scene);
    const Popup* offer = popups ? popups->GetPopupById("freegold") : nullptr;
    const bool settled = offer && offer->isShowing && !offer->isPlayingAnimation;
    if (pictured_ == 0) {
        // The clock restarts in every frame in which the offer is absent or moving, so only an
        // unbroken rest counts.
        if (!settled) since_ = now;
        if (now - since_ >= settle) Picture("free-gold");
    } else if (pictured_ == 1 && Tap(scene, input, "Close Free Gold")) {
        ++pictured_;
        since_ = now;
    } else if (pictured_ == 2 && !(offer && offer->isShowing) && now - since_ >= settle) {
        Next(Step::Settings, now);
    }
}

void TourGuide::Levels(Scene& scene, Input& input, double now) {
    const ScrollSnapRect* pager = scene.FindComponent<ScrollSnapRect>();
    const bool resting = OnScreen(scene, "levels") && pager && !pager->IsSnapping();
    // The menu is handled before the rest test below, which would otherwise restart the clock in
    // every frame spent there. Once the tap is made, a count of 0 outside the menu means the
    // levels screen is awaited.
    if (pictured_ == 0 && OnScreen(scene, "menu")) {
        if (now - since_ >= settle && Tap(scene, input, "Levels")) since_ = now;
        return;
    }
    if (!resting) since_ = now;
    if (now - since_ < settle) return;
    if (pictured_ == 0) {
        Picture("levels");
    } else if (pictured_ == 1) {
        // A middle page: neither the first nor the last, so both page buttons show as usable.
        const int page = pager->GetCurrentPage(), pages = pager->GetTotalPage();
        // With 5 pages, page 0 moves on to page 1, which is pictured, and page 4 would move back
        // to page 3. The snapping restarts the clock, so the new page must rest first. With one or
        // two pages there is no middle, and the current page is pictured.
        if (pages > 2 && page == 0)
            Tap(scene, input, "Next Page");
        else if (pages > 2 && page == pages - 1)
            Tap(scene, input, "Previous Page");
        else
            Picture("levels-middle");
    } else if (Tap(scene, input, "Back")) {
        Next(Step::Themes, now);
    }
}

void TourGuide::Themes(Scene& scene, Input& input, double now) {
    if (pictured_ == 0) {
        if (!OnScreen(scene, "menu")) since_ = now;
        if (now - since_ >= settle && Tap(scene, input, "Themes")) {
            // Raised without a picture, to mark that the themes button was pressed: 1 then means
            // picture the screen, and 2 means go back.
            ++pictured_;
            since_ = now;
        }
        return;
    }
    if (!OnScreen(scene, "themes")) since_ = now;
    if (pictured_ == 1 && now - since_ >= settle) {
        Picture("themes");
    } else if (pictured_ == 2 && Tap(scene, input, "Back")) {
        Next(Step::Calendar, now);
    }
}

void TourGuide::Calendar(Scene& scene, Input& input, double now) {
    if (pictured_ == 0) {
        if (OnScreen(scene, "calendar")) {
            if (now - since_ >= settle) Picture("calendar");
            return;
        }
        // The clock restarts in every frame spent off the calendar, so the settle time begins when
        // that screen appears.
        since_ = now;
        if (calendarAsked_ || !OnScreen(scene, "menu")) return;
        // Set before the attempt, so the calendar is asked for once; if it does not appear, the
        // step's budget ends the wait.
        calendarAsked_ = true;
        // The tour's player has played two levels, and the challenge opens further on: the tour opens the
        // calendar itself then, as the menu's button will.
        if (AutoPlayer::DailyChallengeOpen(scene))
            Tap(scene, input, "Daily Challenge");
        else if (ScreenManager* screens = ScreenManager::Instance(scene))
            screens->Show("calendar");
    } else if (pictured_ == 1 && Tap(scene, input, "Back")) {
        ++pictured_;
        // The menu must be back and at rest before the tour reports its end, so the last tap has
        // taken full effect.
        since_ = now;
    } else if (pictured_ == 2 && OnScreen(scene, "menu") && now - since_ >= settle) {
        Next(Step::Done, now);
        if (onFinished) onFinished();
    }
}

// Carries one visit through its phases, at most one a frame, and returns true when it is over: 0
// presses the opening button, 1 waits for the popup to rest and pictures it, 2 presses the closing
// button, 3 waits until it has gone. A popup the scene does not have counts as visited, so the
// tour goes on without it.
bool TourGuide::Go(Scene& scene, Input& input, double now, const Visit& visit) {
    const PopupManager* popups = PopupManager::Instance(scene);
    const Popup* popup = popups ? popups->GetPopupById(visit.popupId) : nullptr;
    if (!popup) return true;
    switch (visitPhase_) {
        case 0:
            if (Tap(scene, input, visit.open)) {
                visitPhase_ = 1;
                since_ = now;
            }
            return false;
        case 1:
            if (!popup->isShowing || popup->isPlayingAnimation) since_ = now;
            if (now - since_ < settle) return false;
            if (*visit.picture) Picture(visit.picture);
            visitPhase_ = 2;
            return false;
        case 2:
            // A visit without a closing button ends here with its popup still open, so the next
            // visit can press a button inside that popup. The settings are left open in this way
            // before each page they lead to.
            if (!*visit.close) break;
            if (Tap(scene, input, visit.close)) {
                visitPhase_ = 3;
                since_ = now;
            }
            return false;
        default:
            if (popup->isShowing) since_ = now;
            if (now - since_ < settle) return false;
            break;
    }
    // Back to 0 for the next visit, which shares this field.
    visitPhase_ = 0;
    return true;
}

template <std::size_t N>
void TourGuide::Visits(Scene& scene, Input& input, double now, const Visit (&visits)[N], Step then) {
    // The index moves only when a visit is over, and the next visit begins in the following frame.
    // For the single visit of the pause table it goes from 0 to 1, which equals N, so the step
    // ends in the same frame.
    if (visit_ < N && Go(scene, input, now, visits[visit_])) ++visit_;
    if (visit_ < N) return;
    // Reset because the pause and settings tables share the index; left at 1, it would skip the
    // first settings visit.
    visit_ = 0;
    Next(then, now);
    if (then == Step::Done && onFinished) onFinished();
}

// Returns true as long as the bonus covers the menu, which keeps the menu step from picturing the
// screen or pressing "Play" beneath it. Without such a popup, or once it is hidden, it returns
// false.
bool TourGuide::DailyBonus(Scene& scene, Input& input, double now) {
    const PopupManager* popups = PopupManager::Instance(scene);
    const Popup* bonus = popups ? popups->GetPopupById(GameManager::kDailyBonusPopup) : nullptr;
    if (!bonus || !bonus->isShowing) return false;
    if (bonus->isPlayingAnimation) since_ = now;
    if (now - since_ < settle) return true;
    if (!bonusPictured_) {
        bonusPictured_ = true;
        if (onPicture) onPicture("daily-bonus");
    } else if (!bonusClaimed_) {
        // Stays false until the press is really made, so a button that is not ready yet is tried
        // again after another settle time.
        bonusClaimed_ = Tap(scene, input, kDailyBonusClaim);
    }
    since_ = now;  // the menu settles once the bonus has gone
    return true;
}

void TourGuide::Feed(Scene& scene, Input& input) {
    // Comes before every other test, even the one for the last step, so a press is followed by its
    // release whatever step the tour has moved to.
    if (pressedAt_) {  // a tap is a press and, one frame later, a release on the same spot
        input.PointerUp(*pressedAt_);
        pressedAt_.reset();
        return;
    }
    if (step_ == Step::Done) return;
    // Seconds of the scene's own time. The cast comes before the division to keep the fraction,
    // without which short waits would be rounded away.
    const double now = static_cast<double>(scene.time().now) / kTicksPerSecond;
    // The budget is for a single step, not for the whole tour. When it runs out the tour reports
    // the step's number and still calls onFinished, so the run ends instead of hanging.
    if (now - stepStarted_ > stepBudget) {
        if (onProblem) onProblem("tour: gave up waiting at step " + std::to_string(static_cast<int>(step_)));
        Next(Step::Done, now);
        if (onFinished) onFinished();
        return;
    }
    const GameManager* game = GameManager::Instance(scene);
    const Popup* result = ResultPopupOf(scene);
    const bool resultOpen = result && result->isShowing;
    switch (step_) {
        case Step::Menu:
            // The bonus may open over the menu, so it is dealt with before the menu's own wait.
            if (DailyBonus(scene, input, now)) return;
            if (!OnScreen(scene, "menu")) since_ = now;
            if (now - since_ < settle) return;
            if (pictured_ == 0)
                Picture("menu");
            else if (Tap(scene, input, "Play"))
                Next(Step::Board, now);
            return;
        case Step::Board:
            // A missing game counts as unsettled, just like a board still in its animation.
            if (!OnScreen(scene, "game") || !game || game->IsPlayingAnimation) since_ = now;
            if (now - since_ < settle) return;
            if (const TutorialManager* tutorial = scene.FindComponent<TutorialManager>();
                tutorial && tutorial->IsGuiding()) {
                // A new player's first level is the guided one: its picture, then the bot follows the
                // hand, and the board is pictured again once it is released.
                if (pictured_ == 0)
                    Picture("tutorial");
                else
                    bot_.Feed(scene, input);
                // The restarted clock gives the bot one turn per settle time while the guide is
                // on, and makes the free board rest before its picture.
                since_ = now;
                return;
            }
            Picture("game");
            Next(Step::Pause, now);
            return;
        case Step::Pause: {
            static constexpr Visit kPause[] = {{"Pause", "setting", "setting-game", "Close Settings"}};
            Visits(scene, input, now, kPause, Step::Win);
            return;
        }
        case Step::Win:
        case Step::Lose:
            // The second chance of the lost level: pictured with its decline button shown, then declined.
            if (SecondChanceOpen(scene)) {
                if (offerSince_ < 0) offerSince_ = now;
                // The decline button appears only after its own delay, so that delay is added to
                // the settle time; without it the picture could show the offer with no way to
                // refuse it.
                if (!offerPictured_ && now - offerSince_ >= SecondChancePopup::kDeclineHeldBack + settle) {
                    offerPictured_ = true;
                    Picture("secondchance");
                } else if (offerPictured_) {
                    Tap(scene, input, "No Thanks");
                }
                return;
            }
            // The last result leaves first; the level's own result is the next one to open.
            if (!resultOpen) {
                bot_.Feed(scene, input);
                return;
            }
            // A result seen within a second of the step's start belongs to the level before. If
            // the step began at 50.0, one showing at 50.4 is ignored, and one still showing at
            // 51.0 is taken as the new level's.
            if (now - since_ < 1) return;  // still the last one fading out
            // The waits in Result are counted from here, not from the start of the step, which
            // includes the whole level the bot played.
            resultSince_ = now;
            Next(step_ == Step::Win ? Step::WinResult : Step::LossResult, now);
            return;
        case Step::WinResult:
        case Step::LossResult:
            Result(scene, input, now, game && !game->IsGameOver);  // named after what it shows
            return;
        case Step::Home:
            if (!OnScreen(scene, "menu")) since_ = now;
            if (now - since_ >= settle && Tap(scene, input, "Gold")) Next(Step::FreeGold, now);
            return;
        case Step::FreeGold:
            FreeGold(scene, input, now);
            return;
        case Step::Settings: {
            // The settings from the menu, the language list they lead to, the rating request, the
            // statistics page, and the save written to the data directory and offered back for import.
            static constexpr Visit kSettings[] = {
                {"Settings", "setting", "setting-menu", ""},
                {"Language", "language", "language", "Close Language"},
                {"Settings", "setting", "", ""},
                {"Rate", "rate", "rate", "Not Now"},
                {"Settings", "setting", "", ""},
                {"Statistics", "statistics", "statistics", "Close Statistics"},
                {"Settings", "setting", "", ""},
                {"Export Save", "savefile", "save-export", "OK Save File"},
                {"Settings", "setting", "", ""},
                {"Import Save", "savefile", "save-import", "Cancel Import"}};
            // The table's order matters: the entries for language, rating, statistics, export and
            // import each press a button in the settings, so each follows an entry that opens
            // them.
            Visits(scene, input, now, kSettings, Step::Levels);
            return;
        }
        case Step::Levels:
            Levels(scene, input, now);
            return;
        case Step::Themes:
            Themes(scene, input, now);
            return;
        case Step::Calendar:
            Calendar(scene, input, now);
            return;
        case Step::Done:
            return;
    }
}

// The folder is copied into the callback, but the picture path and the flag are held by reference
// and must outlive the returned guide. The path is a single slot, which is enough because the
// guide asks for at most one picture a frame.
std::unique_ptr<TourGuide> StartTour(const std::string& dir, std::string& pendingShot, bool& done) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto tour = std::make_unique<TourGuide>();
    tour->onPicture = [dir, &pendingShot](const std::string& name) {
        pendingShot = (std::filesystem::path(dir) / (name + ".png")).string();
    };
    tour->onProblem = [](const std::string& line) { std::fprintf(stderr, "tritile: %s\n", line.c_str()); };
    tour->onFinished = [&done] { done = true; };
    return tour;
}

}  // namespace tritile
