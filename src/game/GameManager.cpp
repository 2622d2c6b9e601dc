#include "game/GameManager.h"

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
    if (Instance(scene()) == this) {
        ProvideInterface<BoardHub>(*this);
        ProvideInterface<LanguageService>(*this);
        ProvideInterface<SoundSettings>(*this);
    }
    app_ = scene().Service<AppServices>();
    if (app_) {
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
    loaded_ = true;
    KeyValueStore* store = Store();
    const std::string stored = store ? store->Get(kDataInGameKey) : std::string();
    if (stored.empty()) {
        LoadDataDefault();
        return;
    }
    auto read = FromJsonText<DataInGame>(stored);
    if (!read) {
        store->Set(kUnreadableKey, stored);
        log().Error(
            std::string("[GameManager] the stored player record is unreadable; starting as a new player, "
                        "the old text is kept under ") +
            kUnreadableKey);
        LoadDataDefault();
        return;
    }
    dataInGame = std::move(*read);
    if (!dataInGame.Load())
        log().Warning(
            "[GameManager] levelIndexDailyData is not a readable list; the daily list is kept as stored");
    // The daily challenge's calendar check (UpdateCalendar) goes here once the daily challenge exists.
}

void GameManager::LoadDataDefault() {
    dataInGame = dataInGameDefault;
    // The daily challenge's calendar refresh (RefeshCalendar) goes here once the daily challenge exists.
    dataInGame.rewardIndex = -1;

    // A claim dated yesterday makes the daily bonus due on the very first start.
    const CalendarClock systemClock;
    const CalendarClock* clock = scene().Service<CalendarClock>();
    using namespace std::chrono;
    const year_month_day yesterday{sys_days{(clock ? *clock : systemClock).Today()} - days{1}};
    dataInGame.dayLogin = static_cast<int>(static_cast<unsigned>(yesterday.day()));
    dataInGame.monthLogin = static_cast<int>(static_cast<unsigned>(yesterday.month()));
    dataInGame.yearLogin = static_cast<int>(yesterday.year());
}

void GameManager::SaveData() {
    if (!loaded_) {
        log().Warning("[GameManager] SaveData before LoadData: the stored record is left as it is");
        return;
    }
    if (KeyValueStore* store = Store()) store->Set(kDataInGameKey, ToJsonText(dataInGame));
    TraceEvent(scene(), "record_saved", {{"key", kDataInGameKey}});
}

void GameManager::OnApplicationPause(bool /*paused*/) {
    log().Info("Save Data");
    SaveData();
}

void GameManager::OnApplicationQuit() {
    log().Info("Save Data");
    SaveData();
}

void GameManager::ShowHeader(const std::vector<int>& indices) {
    VisibleObjs(headerObjs, false);
    for (int index : indices) {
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
    group.alpha = visible ? 1.f : 0.f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

}  // namespace tritile
