#include "game/BoosterManager.h"

#include <string>

#include "game/CappedSum.h"
#include "game/GameManager.h"
#include "runtime/platform/EventTrace.h"

namespace tritile {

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

int BoosterManager::Count(BoosterType boosterType) const {
    const int* count = Counter(boosterType);
    return count ? *count : 0;
}

void BoosterManager::AddBooster(BoosterType boosterType, int value) {
    int* count = Counter(boosterType);
    if (!count) {
        log().Warning("[BoosterManager] AddBooster: no booster of kind " +
                      std::to_string(static_cast<int>(boosterType)));
        return;
    }
    *count = CappedSum(*count, value);
    // The booster buttons' count badges (UpdateBoosterText) refresh here once the buttons exist.
    GameManager* game = GameManager::Instance(scene());
    const DataInGame& record = game->GetDataInGame();
    TraceEvent(
        scene(), "boosters_changed",
        {{"undo", record.boosterUndo}, {"hint", record.boosterHint}, {"shuffle", record.boosterShuffle}});
    game->SaveData();
}

}  // namespace tritile
