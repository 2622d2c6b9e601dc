/*
 * Draws a theme's row from the saved record and turns a click into an equip, preceded by a
 * purchase when the theme is locked. Setup works out the locked state; OnEventThemeClicked pays if
 * needed and hands over to UsedTheme, which moves the highlight, saves and applies the theme. Rows
 * share GameManager's CurrentThemeItem: the highlighted row registers there, so the next one
 * equipped can switch it off. Since rows are reused, that registration is withdrawn when a row is
 * removed or set up again.
 */
#include "ui/screens/ThemeItem.h"

#include <algorithm>
#include <string>

#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace tritile {

namespace {

bool Owns(const DataInGame& record, int position) {
    const auto& owned = record.themesOwned;
    return std::find(owned.begin(), owned.end(), position) != owned.end();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

// The picture goes on the button's target graphic when that is an Image, else on an Image of the
// button's own object. A null picture leaves the old one in place.
void ShowPicture(const Ref<Button>& button, const std::shared_ptr<const Sprite>& picture) {
    Button* b = button.get();
    Image* image = b ? dynamic_cast<Image*>(b->targetGraphic.get()) : nullptr;
    if (b && !image) image = b->gameObject()->GetComponent<Image>();
    if (image && picture) image->sprite = picture;
}

}  // namespace

void ThemeItem::Setup(const ThemeData& data, bool /*isExpanded*/) {
    themeData = data;
    if (Image* icon = bkg.get()) icon->sprite = data.themeIcon;
    GameManager* game = GameManager::Instance(scene());
    // A reused row may have shown the theme in use before; it is the current row again only if this one is.
    ForgetCurrent();
    const AssetManager* assets = AssetManager::Exists(scene()) ? AssetManager::Instance(scene()) : nullptr;
    // Without a game manager the theme counts as locked, so the owned branch below can use game
    // unchecked.
    isLocked = !game || !Owns(game->GetDataInGame(), data.position);
    // The row may last have shown the theme in use, which disabled its button; the locked branch
    // would not enable it again.
    if (Button* button = buttonTheme.get()) button->interactable = true;
    if (isLocked) {
        if (assets) ShowPicture(buttonTheme, assets->buttonThemeBuy);
        if (Text* label = goldBuyThemeText.get()) label->text = std::to_string(data.goldBuyTheme);
        SetActive(highLightObj, false);
    } else {
        if (assets) ShowPicture(buttonTheme, assets->buttonThemeOwned);
        VisibleHighLight(data.position == game->GetDataInGame().currentTheme);
    }
    SetActive(goldIcon, isLocked);
    SetActive(lockedObj, isLocked);
    if (Button* button = buttonTheme.get()) button->gameObject()->SetActive(!data.themeCommingSoon);
    // Comes last because it overrides the highlight and lock chosen above.
    if (data.themeCommingSoon) {
        VisibleHighLight(false);
        SetActive(lockedObj, false);
    }
}

void ThemeItem::Removed() {
    ForgetCurrent();
}

// Clears the registration only if it is this row's, so recycling one row cannot drop another's.
void ThemeItem::ForgetCurrent() {
    GameManager* game = GameManager::Instance(scene());
    if (game && game->CurrentThemeItem.get() == this) game->CurrentThemeItem = {};
}

// Hiding leaves CurrentThemeItem as it is; only showing writes it. Without a language table the
// captions come from LanguageData's defaults.
void ThemeItem::VisibleHighLight(bool visible) {
    SetActive(highLightObj, visible);
    GameManager* game = GameManager::Instance(scene());
    if (visible && game) game->CurrentThemeItem = this;
    if (Text* label = goldBuyThemeText.get()) {
        const LanguageData defaults;
        const LanguageData* table = game ? game->CurrentLanguageTable() : nullptr;
        const LanguageData& texts = table ? *table : defaults;
        label->text = visible ? texts.equipped : texts.equip;
    }
    if (Button* button = buttonTheme.get()) button->interactable = !visible;
}

void ThemeItem::OnEventThemeClicked() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    if (isLocked) {
        if (!game->CanBuy(themeData.goldBuyTheme)) return;  // the gold display pulses
        DataInGame& record = game->GetDataInGame();
        // A theme already in the record is neither charged for nor listed twice; the click ends
        // here.
        if (Owns(record, themeData.position)) return;
        record.themesOwned.push_back(themeData.position);
        // UpdateGold writes the record, the new theme with it; the equip below writes it once more.
        game->UpdateGold(-themeData.goldBuyTheme, false);
        SetActive(lockedObj, false);
        SetActive(goldIcon, false);
        if (AssetManager::Exists(scene()))
            ShowPicture(buttonTheme, AssetManager::Instance(scene())->buttonThemeOwned);
        isLocked = false;
    }
    UsedTheme();
}

void ThemeItem::UsedTheme() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    // The old row goes dark before this one registers: VisibleHighLight(true) overwrites
    // CurrentThemeItem, and the old row could no longer be reached through it.
    if (ThemeItem* current = game->CurrentThemeItem.get(); current && current != this)
        current->VisibleHighLight(false);
    game->GetDataInGame().currentTheme = themeData.position;
    VisibleHighLight(true);
    game->SaveData();
    game->ChangeTheme(true);
}

}  // namespace tritile
