#pragma once
// A small popup for the tests: a close button on its panel that closes it the way the game's popups close
// themselves, and a record of what it was told.
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "ui/Popup.h"
#include "ui/PopupFrame.h"

namespace tritile::test {

class TestPopup : public Popup {
  public:
    int initialized = 0, actions = 0;
    PopupData shownWith;
    Button* closeButton = nullptr;

    static TestPopup* Make(GameObject& parent, const std::string& name) {
        auto* popup = PopupFrame::Create<TestPopup>(parent, name, {800, 600});
        GameObject* close = popup->animContainer->CreateUIChild("Close");
        close->rect()->sizeDelta = {300, 120};
        close->rect()->anchoredPosition = {0, -200};
        ShapeStyle green;
        green.fill = Color::Hex(0x3fa34d);
        close->AddComponent<Image>()->sprite =
            std::make_shared<Sprite>(RoundedRectSprite({300, 120}, 60, green));
        popup->closeButton = close->AddComponent<Button>();
        popup->closeButton->onClick.AddListener([popup] { popup->Hide(false); });
        return popup;
    }

    void Initialize() override { ++initialized; }
    void OnShowing(const PopupData& inData) override { shownWith = inData; }
    void OnShowing(const PopupAction& /*action*/) override { ++actions; }
};

}  // namespace tritile::test
