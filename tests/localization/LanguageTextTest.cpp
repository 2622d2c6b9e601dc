// Keyed labels: the text of their key in the current language, refreshed when the language changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "common/JsonArray.h"
#include "localization/LanguageText.h"
#include "runtime/ui/Text.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Puts keyed labels in a scene and checks when their text is replaced: on the label's first active
// frame, and again whenever the hub raises ChangeLanguage. Each label starts with a layout text
// that the tables do not contain, so a label still showing it has not been written to. Stepping
// the scene brings the first frame, while a language change acts inside the call without a frame.
// The hub has to exist by a label's first frame for the label to get a text.
constexpr const char* kLayoutText = "layout";

// Languages whose every text names the language and the member: "DE:play".
std::string MarkedLanguages(const std::vector<std::string>& names) {
    std::vector<LanguageInfor> languages;
    for (const std::string& name : names) {
        LanguageInfor language;
        language.name = name;
        // The mark uses the member's name, which can differ from the key's: a label with the key
        // time shows the member times, hence "FR:times".
        for (const LanguageMember& member : kLanguageMembers)
            language.languageData.*member.text = name + ":" + member.name;
        languages.push_back(language);
    }
    return JsonArray::ToJson(languages);
}

// Both pointers refer to components owned by the scene. Once the object is destroyed and the scene
// has stepped, neither may be used.
struct Label {
    Text* text;
    LanguageText* keyed;
};

Label MakeLabel(Scene& scene, LanguageType key, GameObject* parent = nullptr) {
    GameObject* object = scene.CreateUIObject("label", parent);
    Text* text = object->AddComponent<Text>();
    text->text = kLayoutText;
    LanguageText* keyed = object->AddComponent<LanguageText>();
    // Setting the key after adding the component is early enough, because the label first reads it
    // on its first frame.
    keyed->languageType = key;
    return {text, keyed};
}

}  // namespace

TEST(LanguageText, WithoutPackedTextEveryKeyShowsItsEnglishText) {
    LanguageScene game;
    game.Manager();
    const LanguageData english;
    std::vector<Label> labels;
    // Labels are added in key order from 0, so a key's value is also its label's index in the
    // checks below.
    for (int value = 0; value < kLanguageTypeCount; ++value)
        labels.push_back(MakeLabel(game.scene, static_cast<LanguageType>(value)));
    EXPECT_EQ(labels[0].text->text, kLayoutText);  // not before the label's first frame
    game.scene.Step(1 / 60.f);

    for (int value = 0; value < kLanguageTypeCount; ++value) {
        // Find gives null for a key without a text of its own, such as freeGoldInfor; such a label
        // must keep its layout text.
        const std::string* want = english.Find(static_cast<LanguageType>(value));
        EXPECT_EQ(labels[static_cast<std::size_t>(value)].text->text, want ? *want : kLayoutText) << value;
    }
    // The loop takes its expected texts from Find, so a wrong mapping inside Find could pass it.
    // These literals pin a few keys independently.
    EXPECT_EQ(labels[static_cast<int>(LanguageType::time)].text->text, "Times");
    EXPECT_EQ(labels[static_cast<int>(LanguageType::continue_)].text->text, "CONTINUE");
    EXPECT_EQ(labels[static_cast<int>(LanguageType::freeGoldInfor)].text->text, kLayoutText);
}

TEST(LanguageText, ALanguageChangeRefreshesEveryLabelAtOnce) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, MarkedLanguages({"EN", "DE", "FR"}));
    GameManager& gm = game.Manager();
    GameObject* popup = game.scene.CreateUIObject("popup");
    const Label play = MakeLabel(game.scene, LanguageType::play);
    const Label time = MakeLabel(game.scene, LanguageType::time);
    const Label info = MakeLabel(game.scene, LanguageType::freeGoldInfor);
    // One past the last key, as a cast from a bad number could give; the label must ignore it, not
    // read beyond the known keys.
    const Label unknown = MakeLabel(game.scene, static_cast<LanguageType>(kLanguageTypeCount));
    const Label hidden = MakeLabel(game.scene, LanguageType::nothanks, popup);
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(play.text->text, "EN:play");
    popup->SetActive(false);  // a closed popup's labels follow the language too

    gm.UpdateLanguage(2);
    EXPECT_EQ(play.text->text, "FR:play");
    EXPECT_EQ(time.text->text, "FR:times");
    EXPECT_EQ(hidden.text->text, "FR:nothanks");
    EXPECT_EQ(info.text->text, kLayoutText);
    EXPECT_EQ(unknown.text->text, kLayoutText);

    // Without a table at the index the labels keep what they show.
    gm.dataInGame.currentLanguage = 5;
    // UpdateLanguage would refuse index 5, so the index is set and the event raised by hand to
    // reach the labels with no table in place.
    gm.ChangeLanguage.Raise();
    EXPECT_EQ(play.text->text, "FR:play");
}

TEST(LanguageText, ALabelFirstShownLaterTakesTheLanguageThenInUse) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, MarkedLanguages({"EN", "DE"}));
    GameManager& gm = game.Manager();
    GameObject* screen = game.scene.CreateUIObject("screen");
    screen->SetActive(false);
    const Label label = MakeLabel(game.scene, LanguageType::level, screen);
    // The label has not had a first frame, so this change does not reach it. It must read the
    // current index later, when it is first shown.
    gm.UpdateLanguage(1);
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(label.text->text, kLayoutText);  // never active yet

    screen->SetActive(true);
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(label.text->text, "DE:level");
}

TEST(LanguageText, ALabelAddedBeforeItsTextStillFindsIt) {
    LanguageScene game;
    game.Manager();
    GameObject* object = game.scene.CreateUIObject("label");
    // No Text exists on the object yet, so a lookup made while adding the component would find
    // nothing; it has to wait for the first frame.
    object->AddComponent<LanguageText>()->languageType = LanguageType::home;
    Text* text = object->AddComponent<Text>();
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(text->text, "Home");
}

TEST(LanguageText, ADestroyedLabelLeavesTheEvent) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, MarkedLanguages({"EN", "DE"}));
    GameManager& gm = game.Manager();
    const Label kept = MakeLabel(game.scene, LanguageType::play);
    const Label gone = MakeLabel(game.scene, LanguageType::play);
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(gm.ChangeLanguage.size(), 2);

    gone.keyed->gameObject()->Destroy();
    game.scene.Step(1 / 60.f);  // its memory is freed here
    EXPECT_EQ(gm.ChangeLanguage.size(), 1);
    // The event now holds only the kept label. An entry left behind by the destroyed one would be
    // called here on freed memory.
    gm.UpdateLanguage(1);
    EXPECT_EQ(kept.text->text, "DE:play");
}

TEST(LanguageText, LabelsOutliveTheHubSafely) {
    LanguageScene game;
    GameManager& gm = game.Manager();
    const Label label = MakeLabel(game.scene, LanguageType::play);
    game.scene.Step(1 / 60.f);
    gm.gameObject()->Destroy();
    game.scene.Step(1 / 60.f);
    label.keyed->UpdateLanguage();  // no hub: the text stays
    EXPECT_EQ(label.text->text, "PLAY");
    // The label goes after the hub, so the event it subscribed to no longer exists, and its
    // teardown must not touch it.
    label.keyed->gameObject()->Destroy();
    game.scene.Step(1 / 60.f);
}

TEST(LanguageText, WithoutAHubALabelKeepsItsLayoutText) {
    LanguageScene game;
    const Label label = MakeLabel(game.scene, LanguageType::play);
    game.scene.Step(1 / 60.f);
    EXPECT_EQ(label.text->text, kLayoutText);
    EXPECT_TRUE(game.lines.Contains("LanguageService"));
}
