/*
 * Connects the booster buttons to the player record, the gold balance and the board. Each level
 * start resets the locks, holds the buttons back and schedules the introductions that are due; a
 * tap then passes the lock check and the price check, runs the board's action and is charged in
 * Spend. Counts and shown flags are read and written through pointers into the game's live record,
 * so a change needs a save after it to last. What a button displays is decided in BoosterLocked,
 * which hands over to UpdateBoosterText when no lock applies.
 */
#include "game/BoosterManager.h"

#include <string>

#include "board/PlayingManager.h"
#include "game/CappedSum.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/SceneInterface.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

// The position here is the button number that OnEventUseBooster receives: 0 gives UNDO, 2 gives
// SHUFFLE.
constexpr BoosterType kBoosters[] = {BoosterType::UNDO, BoosterType::HINT, BoosterType::SHUFFLE};

const char* Name(BoosterType type) {
    switch (type) {
        case BoosterType::UNDO:
            return "undo";
        case BoosterType::HINT:
            return "hint";
        case BoosterType::SHUFFLE:
            return "shuffle";
        default:
            return "none";
    }
}

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

// A hidden highlight is not there at all: its copy of the button must not be found by a tap.
void ShowHighlight(CanvasGroup& highlight, bool visible) {
    GameManager::VisibleCanvasGroup(highlight, visible);
    highlight.gameObject()->SetActive(visible);
}

}  // namespace

void BoosterManager::Awake() {
    SingletonComponent<BoosterManager>::Awake();
    ProvideInterface<BoosterButtons>(*this);
}

void BoosterManager::Start() {
    if (GameManager* game = GameManager::Instance(scene())) {
        // Kept so that OnDestroy unsubscribes from the very object subscribed to here; without a
        // game manager it stays unset and OnDestroy does nothing.
        startLevelGame_ = game;
        startLevelSubscription_ = game->StartLevel.Subscribe([this] { StartLevel(); });
    }
}

void BoosterManager::OnDestroy() {
    if (GameManager* game = startLevelGame_.get()) game->StartLevel.Unsubscribe(startLevelSubscription_);
}

// Hands out the address of the count inside the live record, so writing through it changes the
// record itself but saves nothing. Null means no game manager or a type without a count, and
// callers must allow for it.
int* BoosterManager::Counter(BoosterType boosterType) const {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return nullptr;
    DataInGame& record = game->GetDataInGame();
    switch (boosterType) {
        case BoosterType::UNDO:
            return &record.boosterUndo;
        case BoosterType::HINT:
            return &record.boosterHint;
        case BoosterType::SHUFFLE:
            return &record.boosterShuffle;
        default:
            return nullptr;
    }
}

bool* BoosterManager::TipsFlag(BoosterType boosterType) const {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return nullptr;
    DataInGame& record = game->GetDataInGame();
    switch (boosterType) {
        case BoosterType::UNDO:
            return &record.tipsBoosterUndo;
        case BoosterType::HINT:
            return &record.tipsBoosterHint;
        case BoosterType::SHUFFLE:
            return &record.tipsBoosterShuffle;
        default:
            return nullptr;
    }
}

HintInfor* BoosterManager::Infor(BoosterType boosterType) {
    // A type of value 1 uses entry 0; value 0 gives -1 and ends in null, as does a list too short
    // for the type.
    const int index = static_cast<int>(boosterType) - 1;
    return index >= 0 && index < static_cast<int>(hintInfors.size())
               ? &hintInfors[static_cast<std::size_t>(index)]
               : nullptr;
}

const HintInfor* BoosterManager::Infor(BoosterType boosterType) const {
    return const_cast<BoosterManager*>(this)->Infor(boosterType);
}

int BoosterManager::Count(BoosterType boosterType) const {
    const int* count = Counter(boosterType);
    return count ? *count : 0;
}

bool BoosterManager::IsLocked(BoosterType boosterType) const {
    GameManager* game = GameManager::Instance(scene());
    const bool* tips = TipsFlag(boosterType);
    // A daily challenge is open to every player: its boosters are never locked.
    return game && tips && !*tips && game->GetGameMode() == GameMode::NORMAL;
}

bool BoosterManager::IsLockShown(BoosterType boosterType) const {
    // Looks at the lock object on screen, not at the rule in IsLocked, so the answer changes only
    // when that object is switched. A booster without a lock object counts as unlocked.
    const HintInfor* infor = Infor(boosterType);
    const GameObject* lock = infor ? infor->lockedObj.get() : nullptr;
    return lock && lock->activeSelf();
}

void BoosterManager::StartLevel() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    Timer::StopSchedule(*this);  // what the last level still had pending
    HideHighlights();
    // Ids count from 0 and the thresholds from 1: id 4 is level 5.
    const int levelNumber = game->GetCurrentLevelData().id + 1;
    // Both delays grow with the layers: with 5 of them the introductions are due at 2.0 and the
    // buttons at 3.0, so the later callback can see an introduction that is already open.
    const float layers = static_cast<float>(game->MaxLayerInGame);
    const DataInGame& record = game->GetDataInGame();
    // Undo has no row here: its introduction comes through ActiveTutorialBoosterUndo.
    const struct {
        BoosterType type;
        int from;
        bool shown;
    } due[] = {{BoosterType::HINT, game->LEVEL_SHOW_BOOSTER_HINT, record.tipsBoosterHint},
               {BoosterType::SHUFFLE, game->LEVEL_SHOW_BOOSTER_SHUFFLE, record.tipsBoosterShuffle}};
    // When both rows are due they share one delay, and ShowIntroduction turns away the second if
    // the first one's popup is open.
    for (const auto& intro : due)
        if (levelNumber >= intro.from && !intro.shown)
            Timer::Schedule(*this, layers * kIntroductionPerLayer,
                            [this, type = intro.type] { ShowIntroduction(type); });
    for (const BoosterType type : kBoosters) BoosterLocked(type, IsLocked(type));
    VisibleButtons(false);
    Timer::Schedule(*this, layers * kButtonsPerLayer, [this] {
        GameManager* game = GameManager::Instance(scene());
        const PopupManager* popups = PopupManager::Instance(scene());
        const bool introduction =
            popups && popups->IsPopupOpen() && popups->LastPopupOpen() == kTutorialPopup;
        // The guided first level holds its clock until the tutorial starts it; an open introduction too.
        if (game && !game->TutorialFlag() && !introduction) game->isUpdate = true;
        VisibleButtons(true);
    });
}

void BoosterManager::ActiveTutorialBoosterUndo() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    if (game->GetCurrentLevelData().id + 1 >= game->LEVEL_SHOW_BOOSTER_UNDO &&
        !game->GetDataInGame().tipsBoosterUndo)
        ShowIntroduction(BoosterType::UNDO);
    // Recomputed even when no introduction was due or it was put off, so in a campaign level undo
    // stays locked until its flag is set.
    BoosterLocked(BoosterType::UNDO, IsLocked(BoosterType::UNDO));
}

void BoosterManager::ShowIntroduction(BoosterType boosterType) {
    GameManager* game = GameManager::Instance(scene());
    bool* tips = TipsFlag(boosterType);
    if (!game || !tips) return;
    // One introduction at a time: another one due now waits for its next chance (the next level's start,
    // the undo's next pick), so no introduction is marked shown without having been seen.
    if (const PopupManager* popups = PopupManager::Instance(scene());
        popups && popups->IsPopupOpen() && popups->LastPopupOpen() == kTutorialPopup)
        return;
    if (HintInfor* infor = Infor(boosterType))
        if (CanvasGroup* highlight = infor->tutorial.get()) ShowHighlight(*highlight, true);
    // The clock waits while the player reads; closing the introduction gives it back.
    const bool running = game->isUpdate;
    game->isUpdate = false;
    if (PopupManager* popups = PopupManager::Instance(scene()))
        popups->Show(kTutorialPopup, {boosterType}, [this, running](bool, const PopupData&) {
            HideHighlights();
            GameManager* game = GameManager::Instance(scene());
            if (game && running) game->isUpdate = true;
        });
    *tips = true;
    TraceEvent(scene(), "booster_introduced", {{"booster", Name(boosterType)}});
    // Saved after the flag is set, so the introduction is not due again after a restart.
    game->SaveData();
    BoosterLocked(boosterType, false);
}

void BoosterManager::HideHighlights() {
    for (const HintInfor& infor : hintInfors)
        if (CanvasGroup* highlight = infor.tutorial.get()) ShowHighlight(*highlight, false);
}

// A lock hides both the price and the count; unlocking leaves the choice between them to
// UpdateBoosterText.
void BoosterManager::BoosterLocked(BoosterType boosterType, bool locked) {
    HintInfor* infor = Infor(boosterType);
    if (!infor) return;
    Show(infor->lockedObj, locked);
    if (locked) {
        Show(infor->buyBoosterObj, false);
        Show(infor->boosterOwnedObj, false);
    } else {
        UpdateBoosterText(boosterType);
    }
}

// Does not ask about the lock: for a locked booster it would show the price or the count beside
// the lock, so callers check that first.
void BoosterManager::UpdateBoosterText(BoosterType boosterType) {
    HintInfor* infor = Infor(boosterType);
    if (!infor) return;
    const int n = Count(boosterType);
    // One of the two shows: a count of 0 brings up the price, a count of 3 the owned label with
    // "x3".
    Show(infor->buyBoosterObj, n <= 0);
    Show(infor->boosterOwnedObj, n > 0);
    if (Text* buy = infor->buyText.get()) buy->text = std::to_string(infor->goldBuy);
    const std::string owned = "x" + std::to_string(n);
    if (Text* count = infor->ownedText.get()) count->text = owned;
    if (Text* copy = infor->ownedTutorialText.get()) copy->text = owned;
}

void BoosterManager::VisibleButtons(bool visible) {
    // A hint or shuffle tried from its introduction runs while the board is still coming in: the board's
    // arrival must not hand the buttons back before the booster's own end does.
    if (visible && PlayingManager::Exists(scene()) && PlayingManager::Instance(scene())->BoosterAtWork())
        return;
    for (const Ref<Button>& button : buttonsAction)
        if (Button* b = button.get()) b->interactable = visible;
}

void BoosterManager::OnEventUseBooster(int boosterID) {
    GameManager* game = GameManager::Instance(scene());
    PlayingManager* playing = PlayingManager::Instance(scene());
    // The number indexes kBoosters below, so anything outside 0 to 2 must stop here.
    if (!game || !playing || boosterID < 0 || boosterID > 2) return;
    const BoosterType type = kBoosters[boosterID];
    PopupManager* popups = PopupManager::Instance(scene());
    if (popups && popups->IsPopupOpen() && popups->LastPopupOpen() == kTutorialPopup) {
        // A tap during an open introduction ends it: the clock runs again and the popup closes,
        // even if the checks below then refuse the use.
        game->isUpdate = true;
        popups->Hide(kTutorialPopup);
    }
    if (IsLockShown(type)) return;
    const HintInfor* infor = Infor(type);
    // Without an entry the default price of HintInfor applies; Spend works it out the same way, so
    // the price checked is the price charged.
    const int price = infor ? infor->goldBuy : HintInfor{}.goldBuy;
    const bool owned = Count(type) > 0;
    // Asked even when one is owned: the gold display's pulse is how a player learns a booster's price.
    const bool affordable = game->CanBuy(price);
    if (!owned && !affordable) return;
    switch (type) {
        case BoosterType::UNDO:
            // The board acts before the charge, so an undo that fails costs nothing.
            if (!playing->BoosterUndo(false)) return;
            Spend(type, owned);
            break;
        case BoosterType::HINT:
            // Switched off before the picks begin, and back on when the hint fails, since then no
            // end of picks will come to do it.
            VisibleButtons(false);
            if (!playing->BoosterHint(false)) {
                VisibleButtons(true);
                return;
            }
            Spend(type, owned);  // the buttons come back at the end of the picks
            break;
        default:
            Spend(type, owned);  // a shuffle cannot fail
            VisibleButtons(false);
            playing->Shuffle();
            game->IsActiveButton = false;  // the re-entry of the top layer restarts the clock and the buttons
            break;
    }
}

void BoosterManager::Spend(BoosterType boosterType, bool owned) {
    GameManager* game = GameManager::Instance(scene());
    const HintInfor* infor = Infor(boosterType);
    const int price = infor ? infor->goldBuy : HintInfor{}.goldBuy;
    TraceEvent(scene(), "booster_used", {{"booster", Name(boosterType)}, {"paid", owned ? "owned" : "gold"}});
    game->CountBoosterUsed(boosterType);  // written with the payment below
    if (!owned) {
        game->UpdateGold(-price, false);  // written at once by the balance
        return;
    }
    // Not null here: owned is true only when Count has read a value above 0 through the same
    // pointer.
    int* count = Counter(boosterType);
    *count = CappedSum(*count, -1);
    UpdateBoosterText(boosterType);
    SaveCounts();
}

void BoosterManager::AddBooster(BoosterType boosterType, int value) {
    int* count = Counter(boosterType);
    if (!count) {
        log().Warning("[BoosterManager] AddBooster: no booster of kind " +
                      std::to_string(static_cast<int>(boosterType)));
        return;
    }
    *count = CappedSum(*count, value);
    // Under a lock only the record changes; the labels are redrawn when BoosterLocked lifts it.
    if (!IsLockShown(boosterType)) UpdateBoosterText(boosterType);
    SaveCounts();
}

// Both callers have already reached a counter through the game manager, so it is used without a
// test; a new caller must make sure of the same.
void BoosterManager::SaveCounts() {
    GameManager* game = GameManager::Instance(scene());
    const DataInGame& record = game->GetDataInGame();
    TraceEvent(
        scene(), "boosters_changed",
        {{"undo", record.boosterUndo}, {"hint", record.boosterHint}, {"shuffle", record.boosterShuffle}});
    game->SaveData();
}

}  // namespace tritile
