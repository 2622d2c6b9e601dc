/*
 * Carries the player record between the store and the running game. Awake connects the
 * application's pause and quit events, then runs the start-up; LoadData fills dataInGame from the
 * stored text or from the default, and SaveData writes it back through pending_, which also holds
 * what an earlier save could not write. The loaded_ flag ties the two together: no save goes out
 * until a load has been made. The remaining methods switch header pieces and canvas groups on and
 * off.
 */
#include "game/GameManager.h"

#include <cstdio>

#include "game/CalendarClock.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/AppServices.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/SceneInterface.h"

namespace tritile {

namespace {

// What a new player starts with unless the layout says otherwise: enough to try each booster once it is
// offered, and the first theme, which is the one equipped.
DataInGame StartingRecord() {
    DataInGame record;
    record.gold = 100;
    record.boosterUndo = 1;
    record.boosterHint = 1;
    record.boosterShuffle = 1;
    record.tutorial = true;
    record.themesOwned = {0};
    return record;
}

}  // namespace

GameManager::GameManager() : dataInGameDefault(StartingRecord()) {}

void GameManager::Awake() {
    SingletonComponent<GameManager>::Awake();
    // Only the scene's own instance offers the interfaces, so a second GameManager does not take
    // them over.
    if (Instance(scene()) == this) {
        ProvideInterface<BoardHub>(*this);
        ProvideInterface<LanguageService>(*this);
        ProvideInterface<SoundSettings>(*this);
    }
    app_ = scene().Service<AppServices>();
    if (app_) {
        // Both handlers capture this, so the ids are kept for OnDestroy to unsubscribe with; a
        // handler left behind would call into a destroyed object.
        pauseSubscription_ = app_->OnPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
        quitSubscription_ = app_->OnQuit().Subscribe([this] { OnApplicationQuit(); });
    }
    StartUp();
}

void GameManager::OnDestroy() {
    if (!app_) return;
    app_->OnPause().Unsubscribe(pauseSubscription_);
    app_->OnQuit().Unsubscribe(quitSubscription_);
    app_ = nullptr;
}

KeyValueStore* GameManager::Store() const {
    KeyValueStore* store = scene().Service<KeyValueStore>();
    if (!store) log().Error("[GameManager] no store: the player record is neither read nor written");
    return store;
}

void GameManager::LoadData() {
    // Set on every path, the new player's and the unreadable record's too, since those records
    // must be savable afterwards.
    loaded_ = true;
    KeyValueStore* store = Store();
    // Without a store the text is empty, so the game runs on the default record.
    const std::string stored = store ? store->Get(kDataInGameKey) : std::string();
    if (stored.empty()) {
        LoadDataDefault();
        return;
    }
    auto read = FromJsonText<DataInGame>(stored);
    // The text came out of the store, so store cannot be null from here on.
    if (!read) {
        // Kept before anything can replace it: should the store refuse now, the copy waits and goes with
        // the first save of the new record, never after it.
        const std::string aside = UnreadableKey(*store);
        pending_.Add(aside, stored);
        pending_.Flush(*store);
        log().Error(
            "[GameManager] the stored player record is unreadable; starting as a new player, the old text is "
            "kept under " +
            aside);
        LoadDataDefault();
        return;
    }
    dataInGame = std::move(*read);
    if (!dataInGame.Load())
        log().Warning(
            "[GameManager] levelIndexDailyData is not a readable list; the daily list is kept as stored");
    UpdateCalendar();
}

void GameManager::LoadDataDefault() {
    // Replaces the whole record, so it has to come before the calendar window, the reward index
    // and the claim date are set on top.
    dataInGame = dataInGameDefault;
    RefeshCalendar();
    dataInGame.rewardIndex = -1;

    // A claim dated yesterday makes the daily bonus due on the very first start.
    using namespace std::chrono;
    // Subtracted as a count of days, so month ends come out right: 1 March 2021 gives 28 February
    // 2021.
    const year_month_day yesterday{floor<days>(Now()) - days{1}};
    dataInGame.dayLogin = static_cast<int>(static_cast<unsigned>(yesterday.day()));
    dataInGame.monthLogin = static_cast<int>(static_cast<unsigned>(yesterday.month()));
    dataInGame.yearLogin = static_cast<int>(yesterday.year());
}

std::chrono::local_seconds GameManager::Now() const {
    const CalendarClock* clock = scene().Service<CalendarClock>();
    return clock ? clock->Now() : CalendarClock().Now();
}

std::string GameManager::UnreadableKey(const KeyValueStore& store, const std::string& aside) const {
    using namespace std::chrono;
    const local_seconds now = Now();
    const local_days day = floor<days>(now);
    const year_month_day date{day};
    // The time since local midnight, split into hours, minutes and seconds.
    const hh_mm_ss clock{now - day};
    char stamp[32];
    // Zero-padded to fixed widths: 7 March 2021 at 09:05:03 gives 20210307-090503.
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    const std::string base = aside + "." + stamp;
    std::string key = base;
    for (int n = 2; store.Has(key); ++n) key = base + "-" + std::to_string(n);
    return key;
}

bool GameManager::SaveData(const KeyValueStore::Entries& alongside) {
    if (!loaded_) {
        log().Warning("[GameManager] SaveData before LoadData: the stored record is left as it is");
        return false;
    }
    KeyValueStore* store = Store();
    if (!store) return false;
    KeyValueStore::Entries entries = alongside;
    entries.emplace_back(kDataInGameKey, ToJsonText(dataInGame));
    if (pending_.Flush(*store, entries)) {
        // Traced only after the flush has succeeded, so a refused save leaves no record_saved
        // event.
        for (const auto& entry : entries) TraceEvent(scene(), "record_saved", {{"key", entry.first}});
        return true;
    }
    SaveFailed.Raise();
    return false;
}

// The flag is ignored: pausing and resuming both save.
void GameManager::OnApplicationPause(bool /*paused*/) {
    log().Info("Save Data");
    SaveData();
}

void GameManager::OnApplicationQuit() {
    log().Info("Save Data");
    SaveData();
}

void GameManager::ShowHeader(const std::vector<int>& indices) {
    // Hiding everything first means an empty list of indices clears the header.
    VisibleObjs(headerObjs, false);
    for (int index : indices) {
        // With four pieces, 0 to 3 are valid; a 4 is logged and skipped, and the other indices are
        // still shown.
        if (index < 0 || index >= static_cast<int>(headerObjs.size())) {
            log().Warning("[GameManager] ShowHeader: no header piece " + std::to_string(index));
            continue;
        }
        if (GameObject* piece = headerObjs[static_cast<std::size_t>(index)].get()) piece->SetActive(true);
    }
}

void GameManager::VisibleObjs(const std::vector<Ref<GameObject>>& objects, bool visible) {
    for (const Ref<GameObject>& object : objects)
        if (GameObject* o = object.get()) o->SetActive(visible);
}

void GameManager::VisibleCanvasGroup(CanvasGroup& group, bool visible) {
    // Opacity alone would not do: a group at alpha 0 could still take presses, so all three change
    // together.
    group.alpha = visible ? 1.f : 0.f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

}  // namespace tritile
