/*
 * Checks that a switch shows one of its two child objects, and that a click flips it and reports
 * the new state. The fixture assigns the children and subscribes a recorder first; each case then
 * calls Setup, clicks once and compares state, visible child and recorded events.
 */
#include "ui/Switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Scene.h"

using namespace tritile;

namespace {

// Members initialize in declaration order, so `scene` has to stay above the objects created from
// it.
struct Pill {
    Scene scene;
    GameObject* object = scene.CreateUIObject("Switch");
    Switch* control = object->AddComponent<Switch>();
    GameObject* on = object->CreateUIChild("On");
    GameObject* off = object->CreateUIChild("Off");
    std::vector<bool> heard;

    Pill() {
        control->onObj = on;
        control->offObj = off;
        control->UpdateSwitch.Subscribe([this](bool state) { heard.push_back(state); });
    }
};

}  // namespace

TEST(Switch, SetupShowsTheStateAndAClickFlipsItOnlyWhenClickable) {
    struct Case {
        bool startOn, clickable;
        bool endsOn;
        std::vector<bool> heard;
    };
    // From on and clickable, one click ends off and reports `false`; when not clickable, the state
    // stays and nothing is reported.
    for (const Case& c : {Case{true, true, false, {false}}, Case{false, true, true, {true}},
                          Case{true, false, true, {}}, Case{false, false, false, {}}}) {
        SCOPED_TRACE(testing::Message() << "on " << c.startOn << ", clickable " << c.clickable);
        Pill pill;
        pill.control->Setup(c.startOn, c.clickable);
        EXPECT_EQ(pill.on->activeSelf(), c.startOn);
        EXPECT_EQ(pill.off->activeSelf(), !c.startOn);
        EXPECT_TRUE(pill.heard.empty());  // setting up is no flip
        pill.control->OnEventClicked();
        EXPECT_EQ(pill.control->isSwitchOn, c.endsOn);
        EXPECT_EQ(pill.on->activeSelf(), c.endsOn);
        EXPECT_EQ(pill.off->activeSelf(), !c.endsOn);
        EXPECT_EQ(pill.heard, c.heard);
    }
}
