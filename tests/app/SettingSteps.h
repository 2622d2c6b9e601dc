#pragma once
// A player's ways of pressing in a whole game, the settings it opens, and a check that every label speaks a
// language.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "localization/LanguageText.h"
#include "popups/SettingPopup.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {

// A player's ways of pressing in a run of the shipped game, and what the settings show.
struct SettingSteps {
    WholeGame& whole;
    GameManager& game = *GameManager::Instance(whole.scene);
    PopupManager& popups = *PopupManager::Instance(whole.scene);
    ScreenManager& screens = *ScreenManager::Instance(whole.scene);

    SettingPopup& Setting() { return *static_cast<SettingPopup*>(popups.GetPopupById("setting")); }
    bool OnTop(const char* id) const { return popups.IsPopupOpen() && popups.LastPopupOpen() == id; }
    DataInGame Stored() const { return *FromJsonText<DataInGame>(whole.store.Get("DataInGame")); }
    bool Pressable(const char* name) { return AutoPlayer::PressableButton(whole.scene, name) != nullptr; }
    // The bot's tap, when it stopped halfway, ends: a finger still down would turn the next tap into a drag.
    void LetGo() {
        if (!whole.scene.input().pointerHeld()) return;
        whole.scene.input().BeginFrame();
        whole.scene.input().PointerUp(whole.scene.input().pointerPosition());
        whole.scene.Step(1 / 60.f);
    }
    void Press(const char* name) {
        LetGo();
        ASSERT_TRUE(whole.TapButton(name)) << name;
        whole.Wait(1);
    }
    // From the menu to a dealt board of the next level.
    void Play() {
        Press("Play");
        ASSERT_TRUE(whole.PlayUntil([&] { return !game.IsPlayingAnimation; }, 10));
        whole.Wait(0.5f);
        ASSERT_EQ(screens.CurrentScreenId(), "game");
    }
    const HeardSounds::Heard& Music() {
        for (const auto& h : whole.heard.heard)
            if (h.clip == "music") return h;
        throw std::runtime_error("no music");
    }
};

// Every keyed label on display, with the text its key has in `table`; a label that shows something else is
// named.
inline void ExpectEveryLabelIn(Scene& scene, const LanguageData& table, const std::string& where) {
    std::vector<LanguageText*> keyed;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(keyed);
    int seen = 0;
    for (const LanguageText* key : keyed) {
        const Text* label = key->languageText.get();
        const std::string* want = table.Find(key->languageType);
        if (!label || !want || !label->isActiveAndEnabled()) continue;
        ++seen;
        EXPECT_EQ(label->text, *want) << where << ": " << label->gameObject()->name;
    }
    EXPECT_GT(seen, 0) << where;
}

}  // namespace tritile::test
