/*
 * Drives a scene's physics through its public calls and checks point queries and trigger
 * callbacks. Each test builds boxes with one helper, moves them by setting positions, and then
 * advances the scene, because contacts are worked out during fixed steps and not at the moment an
 * object moves. A counting component on the boxes records what the world reported.
 */
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"

using namespace tritile;

namespace {
// Counts callbacks for the object it sits on, so a repeated enter shows as 2 instead of being
// hidden by a flag.
class Contacts : public Component {
  public:
    int entered = 0, exited = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++entered; }
    void OnTriggerExit2D(Collider2D&) override { ++exited; }
};

// The scene creates the object and hands back plain pointers, so a returned collider is usable
// only while its scene lives.
BoxCollider2D* Box(Scene& scene, const char* name, Vec3 at, int layer) {
    GameObject* o = scene.CreateObject(name);
    o->layer = layer;
    o->SetLocalPosition(at);
    return o->AddComponent<BoxCollider2D>();
}
}  // namespace

TEST(Physics, PointQueryReturnsEveryHitOnTheMaskedLayers) {
    Scene scene;
    Box(scene, "low", {0, 0, 0}, 8);
    Box(scene, "high", {0.4f, 0, 0}, 8);
    Box(scene, "other", {0, 0, 0}, 3);
    // The mask has one bit per layer: 1 << 8 admits "low" and "high" and leaves out "other" on
    // layer 3. x = 0.2 lies between the centres at 0 and 0.4, inside both boxes.
    EXPECT_EQ(scene.physics().OverlapPointAll({0.2f, 0}, 1u << 8).size(), 2u);
    // Without a mask argument the query takes in layers 3 and 8 alike.
    EXPECT_EQ(scene.physics().OverlapPointAll({0.2f, 0}).size(), 3u);
    EXPECT_TRUE(scene.physics().OverlapPointAll({5, 5}).empty());
}

TEST(Physics, TriggersReportContactsEachFixedStep) {
    Scene scene;
    BoxCollider2D* trigger = Box(scene, "t", {0, 0, 0}, 0);
    trigger->SetTrigger(true);
    auto* contacts = trigger->gameObject()->AddComponent<Contacts>();
    BoxCollider2D* mover = Box(scene, "m", {5, 0, 0}, 0);
    // Long enough to hold a fixed step, so the zero below means no overlap at a distance of 5 and
    // not that physics never ran.
    scene.Advance(0.1f);
    EXPECT_EQ(contacts->entered, 0);
    mover->gameObject()->SetLocalPosition({0.5f, 0, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->entered, 1);
    mover->gameObject()->SetLocalPosition({5, 0, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->exited, 1);
}

// Contacts come from pairs with a trigger in them, each reported once on both sides, whatever else the
// world holds: a crowd of plain colliders around the pair must not add or repeat any.
TEST(Physics, EveryPairWithATriggerMeetsAndPartsOnce) {
    struct Case {
        const char* name;
        bool firstTrigger, secondTrigger;
        int contacts;  // enters (and later exits) on each side
    } cases[] = {
        {"trigger and solid", true, false, 1},
        {"solid and trigger", false, true, 1},
        {"two triggers", true, true, 1},
        {"two solids", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // Thirty solids from x = 20 to 34.5, half a unit apart. That is the distance at which the
        // tested pair touches, so the crowd is full of overlaps that must stay unreported.
        for (int i = 0; i < 30; ++i) Box(scene, "crowd", {20.f + static_cast<float>(i) * 0.5f, 0, 0}, 0);
        BoxCollider2D* first = Box(scene, "first", {0, 0, 0}, 0);
        first->SetTrigger(c.firstTrigger);
        auto* firstSees = first->gameObject()->AddComponent<Contacts>();
        BoxCollider2D* second = Box(scene, "second", {5, 0, 0}, 0);
        second->SetTrigger(c.secondTrigger);
        auto* secondSees = second->gameObject()->AddComponent<Contacts>();
        scene.Advance(0.1f);
        second->gameObject()->SetLocalPosition({0.5f, 0, 0});
        scene.Advance(0.1f);
        EXPECT_EQ(firstSees->entered, c.contacts);
        EXPECT_EQ(secondSees->entered, c.contacts);
        // The enter must not be paired with an exit while the boxes still overlap.
        EXPECT_EQ(firstSees->exited, 0);
        second->gameObject()->SetLocalPosition({5, 0, 0});
        scene.Advance(0.1f);
        EXPECT_EQ(firstSees->entered, c.contacts);
        EXPECT_EQ(firstSees->exited, c.contacts);
        EXPECT_EQ(secondSees->exited, c.contacts);
    }
}

// A trigger made solid while touching ends its contact at the next step, and leaves no world without
// triggers holding a contact that would part again later.
TEST(Physics, ATriggerMadeSolidPartsAtOnce) {
    Scene scene;
    BoxCollider2D* trigger = Box(scene, "t", {0, 0, 0}, 0);
    trigger->SetTrigger(true);
    auto* contacts = trigger->gameObject()->AddComponent<Contacts>();
    BoxCollider2D* other = Box(scene, "o", {0.5f, 0, 0}, 0);
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->entered, 1);
    // The boxes stay where they are, so the exit below can only come from the change of kind.
    trigger->SetTrigger(false);
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->exited, 1);
    other->gameObject()->SetLocalPosition({5, 0, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->entered, 1);
    EXPECT_EQ(contacts->exited, 1);
}
