/*
 * Fills one level tile from its record and starts that level on a tap. Setup works out from the
 * record and the hub's lastLevel whether the tile is current, locked or won, and shows the
 * matching pieces. The lock state is then kept in the active flag of lockedObj, which IsLocked
 * reads for OnEventClicked, so Setup has to run again whenever the record or lastLevel changes.
 */
#include "ui/screens/LevelItem.h"

#include <algorithm>
#include <utility>

#include "game/GameManager.h"
#include "game/LevelData.h"
#include "localization/LanguageData.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"

namespace tritile {

namespace {

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

}  // namespace

void LevelItem::Setup(std::shared_ptr<LevelData> data) {
    levelData = std::move(data);
    // Null data leaves the tile looking as it did, but taps then do nothing.
    if (!levelData) return;
    GameManager* game = GameManager::Instance(scene());
    const bool current = game && game->GetDataInGame().lastLevel == levelData->id;
    // The current level is open although it is not won yet. With lastLevel 4 and levels 0 to 3
    // won, ids 0 to 4 are open and id 5 is locked. Without a hub no level is current, so only won
    // ones open.
    const bool locked = !current && !levelData->IsLevelCompleted();
    Show(currentObj, current);
    Show(lockedObj, locked);
    Show(starContainer, !locked);
    Show(lockedIcon, locked);
    // A locked tile gives no press feedback either: it is not a button the player can use yet.
    if (Button* button = GetComponent<Button>()) button->interactable = !locked;
    if (Text* label = levelText.get()) {
        const LanguageInfor* language = game ? game->GetCurrentLanguage() : nullptr;
        sb = language ? language->languageData.level : LanguageData{}.level;
        sb += '\n';
        // Ids count from 0, so id 9 is labelled 10.
        sb += std::to_string(levelData->id + 1);
        if (label->text != sb) label->text = sb;  // a changed string rasterises again
    }
    // Tiles are refilled with other levels, so the old stars go off first. The clamp keeps the
    // index inside the list: with three images, a record of 5 lights three and -1 lights none.
    for (const auto& star : starsImage) Show(star, false);
    const int stars = std::clamp(levelData->levelStats.star, 0, static_cast<int>(starsImage.size()));
    for (int i = 0; i < stars; ++i) Show(starsImage[static_cast<std::size_t>(i)], true);
}

bool LevelItem::IsLocked() const {
    const GameObject* lock = lockedObj.get();
    return lock && lock->activeSelf();
}

void LevelItem::OnEventClicked() {
    if (IsLocked() || !levelData) return;
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->gameMode = GameMode::NORMAL;
    game->PlayGameSelectLevel(levelData->id);
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("game");
}

}  // namespace tritile
