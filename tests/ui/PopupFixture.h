#pragma once
// A popup manager with test popups under one interface root, started by one frame.
#include <initializer_list>
#include <string>
#include <vector>

#include "TestPopup.h"
#include "runtime/core/Scene.h"
#include "ui/PopupManager.h"

namespace tritile::test {

constexpr float kPopupFrame = 1 / 60.f;

struct PopupFixture {
    explicit PopupFixture(std::initializer_list<const char*> ids = {"setting", "result", "rate"}) {
        scene.log().SetSink(capture.AsSink());
        root = scene.CreateUIObject("Popups");
        root->rect()->sizeDelta = {1080, 1920};
        manager = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        for (const char* id : ids) manager->popupInfos.push_back({id, TestPopup::Make(*root, id)});
        scene.Step(kPopupFrame);
    }
    TestPopup& Get(const std::string& id) const {
        return *static_cast<TestPopup*>(manager->GetPopupById(id));
    }
    // Opens and waits for the entrance to end.
    void Open(const std::string& id) {
        manager->Show(id);
        Settle();
    }
    void Settle() { scene.Advance(0.5f); }
    std::vector<std::string> OpenIds() const { return manager->PopupOpen; }

    Scene scene;
    LogCapture capture;
    GameObject* root = nullptr;
    PopupManager* manager = nullptr;
};

}  // namespace tritile::test
