// The save as a file the player keeps, and the counts the statistics page needs beyond the stats.
#include <string>

#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/SaveFile.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/KeyValueStore.h"
#include "ui/SoundManager.h"

namespace tritile {

namespace {

// May return null when the scene has no catalogue; callers check before use.
DataGameContainer* Catalogue(Scene& scene) {
    return DataGameContainer::Exists(scene) ? DataGameContainer::Instance(scene)
                                            : scene.FindComponent<DataGameContainer>();
}

}  // namespace

SaveLimits GameManager::GetSaveLimits() const {
    SaveLimits limits;
    if (const DataGameContainer* levels = Catalogue(scene())) {
        limits.record.levels = static_cast<int>(levels->GetLevelsNormalData().size());
        limits.dailyLevels = static_cast<int>(levels->GetLevelsDailyData().size());
    }
    if (languageTablesRead_) limits.record.languages = static_cast<int>(languageDataList.size());
    if (!themeDatas.empty()) limits.record.themes = static_cast<int>(themeDatas.size());
    return limits;
}

std::string GameManager::ExportSave(const std::filesystem::path& file) {
    KeyValueStore* store = Store();
    if (!store) return "there is no save";
    // Export reads the store and not the members of this class, so what is in memory has to be
    // written first or the file would hold older values.
    if (!SaveData()) return "the save could not be brought up to date";
    const std::string why = SaveFile::Export(*store, file, Today(), GetSaveLimits());
    // Where it went, never what it holds.
    if (why.empty())
        log().Info("[GameManager] the save was exported to " + file.string());
    else
        log().Warning("[GameManager] the save was not exported: " + why);
    return why;
}

std::string GameManager::ImportSave(const std::filesystem::path& file) {
    KeyValueStore* store = Store();
    if (!store) return "there is no save";
    // Import checks the whole file before it writes. On a failure the return below comes before
    // anything in memory is touched, and the running game goes on with its old save.
    const std::string why = SaveFile::Import(*store, file, GetSaveLimits());
    if (!why.empty()) {
        log().Warning("[GameManager] the save " + file.string() + " was not imported: " + why);
        return why;
    }
    log().Info("[GameManager] the save " + file.string() + " was imported");
    // What waited for a save point belonged to the save just replaced.
    pending_ = PendingWrites{};
    goldInFlight_ = 0;
    // The store now holds another save, so the copies in memory are read again. The record comes
    // first, as the language and theme steps below take their indexes from it.
    LoadData();
    // The level descriptors keep their stats in memory for the whole run, so each one has to read
    // its entry again or it would show the old save's stars and times.
    if (DataGameContainer* levels = Catalogue(scene()))
        for (const auto* list : {&levels->GetLevelsNormalData(), &levels->GetLevelsDailyData()})
            for (const auto& level : *list)
                if (level) level->Initialize(*store, log());
    LoadStatistics();
    CheckRecord();
    // The index is already set; the call is made for what follows from it: the title is rebuilt
    // and the listeners are told.
    UpdateLanguage(dataInGame.currentLanguage);
    ShowGold();
    ChangeTheme(false);
    if (SoundManager* sounds = SoundManager::Instance(scene())) {
        sounds->MuteSource(false);
        sounds->MuteSource(true);
    }
    return {};
}

// Resets before reading, so an absent or unreadable entry leaves zeros and not the counts of the
// save that was loaded before.
void GameManager::LoadStatistics() {
    playStatistics = {};
    const KeyValueStore* store = scene().Service<KeyValueStore>();
    const std::string stored = store ? store->Get(PlayStatistics::kKey) : std::string();
    if (stored.empty()) return;
    if (auto read = FromJsonText<PlayStatistics>(stored))
        playStatistics = std::move(*read);
    else
        log().Warning("[GameManager] the stored statistics are unreadable; they count again from now");
}

// Queues the whole record under one key, where a newer text replaces the waiting one. Three
// boosters used between two save points therefore end as one write.
void GameManager::QueueStatistics() {
    pending_.Add(PlayStatistics::kKey, ToJsonText(playStatistics));
}

void GameManager::CountDayPlayed() {
    // Rides with the next save point (a result, a change of gold, the pause or the quit), as the stats do.
    if (playStatistics.CountDay(Today())) QueueStatistics();
}

void GameManager::CountBoosterUsed(BoosterType type) {
    playStatistics.CountBooster(type);
    QueueStatistics();
}

}  // namespace tritile
