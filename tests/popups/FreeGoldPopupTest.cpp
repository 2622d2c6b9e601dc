// The free-gold offer states the amount in the player's language, rebuilt at each showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestServices.h"
#include "common/JsonArray.h"
#include "game/GameManager.h"
#include "popups/FreeGoldPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"
#include "ui/PopupManager.h"

namespace tritile::test {
namespace {

// Brings up a scene holding the hub and a single popup. A non-empty packedLanguages is stored
// under the hub's language path before GameManager is added, so the table is already there when
// the hub comes up; an empty one leaves the built-in language.
struct FreeGoldOffer : TestServices {
    explicit FreeGoldOffer(const std::string& packedLanguages = {}) {
        scene.log().SetSink(lines.AsSink());
        if (!packedLanguages.empty()) texts.Add(GameManager::kLanguagePath, packedLanguages);
        ProvideTo(scene);
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* root = scene.CreateUIObject("Popups");
        root->rect()->sizeDelta = {1080, 1920};
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        popup = PopupFrame::Create<FreeGoldPopup>(*root, "Free Gold", {800, 900});
        popup->goldText = popup->animContainer->CreateUIChild("Offer")->AddComponent<Text>();
        popups->popupInfos.push_back({"freegold", popup});
        // One frame runs the Start hooks, so they are done before the first showing.
        scene.Step(1 / 60.f);
    }
    // Runs one whole showing and leaves the popup hidden again, so a test can call it repeatedly.
    // The text is copied while the popup is still open.
    std::string Shown() {
        popups->Show("freegold");
        scene.Advance(0.5f);
        const std::string text = popup->goldText->text;
        popup->Hide(false);
        scene.Advance(0.5f);
        return text;
    }

    // Declared before the scene and so destroyed after it, because the scene's log may still write
    // here during teardown.
    LogCapture lines;
    Scene scene;
    GameManager* game = nullptr;
    PopupManager* popups = nullptr;
    FreeGoldPopup* popup = nullptr;
};

// Neither half carries a space at the join: the expected texts show the popup adding one on each
// side of the amount.
LanguageInfor Split(std::string name, std::string before, std::string after) {
    LanguageInfor language;
    language.name = std::move(name);
    language.languageData.freeGoldInfor_1 = std::move(before);
    language.languageData.freeGoldInfor_2 = std::move(after);
    return language;
}

TEST(FreeGoldPopup, TheBuiltInEnglishSaysItsSentenceOnBothSidesOfTheAmount) {
    FreeGoldOffer offer;
    const std::string sentence = "Watch a short video and get free golds!";
    EXPECT_EQ(offer.Shown(), sentence + " 25 " + sentence);
}

TEST(FreeGoldPopup, ASplitTableFramesTheConfiguredAmountInTheLanguageOfTheMoment) {
    FreeGoldOffer offer(JsonArray::ToJson(std::vector<LanguageInfor>{
        Split("ENGLISH", "Watch a short video and get", "free gold!"),
        Split("DEUTSCH", "Sieh dir ein kurzes Video an und erhalte", "Gold gratis!")}));
    // Changed after the hub came up, so 40 can only appear if the text is composed at the showing.
    offer.game->GOLD_FREE_WATCH_VIDEO = 40;
    EXPECT_EQ(offer.Shown(), "Watch a short video and get 40 free gold!");
    // Index 1 is the second entry of the table, DEUTSCH.
    offer.game->UpdateLanguage(1);
    EXPECT_EQ(offer.Shown(), "Sieh dir ein kurzes Video an und erhalte 40 Gold gratis!");
}

}  // namespace
}  // namespace tritile::test
