#include <gtest/gtest.h>

#include "runtime/core/Scene.h"

using namespace tritile;

namespace {
class Contacts : public Component {
  public:
    int entered = 0, exited = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++entered; }
    void OnTriggerExit2D(Collider2D&) override { ++exited; }
};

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
    EXPECT_EQ(scene.physics().OverlapPointAll({0.2f, 0}, 1u << 8).size(), 2u);
    EXPECT_EQ(scene.physics().OverlapPointAll({0.2f, 0}).size(), 3u);
    EXPECT_TRUE(scene.physics().OverlapPointAll({5, 5}).empty());
}

TEST(Physics, TriggersReportContactsEachFixedStep) {
    Scene scene;
    BoxCollider2D* trigger = Box(scene, "t", {0, 0, 0}, 0);
    trigger->isTrigger = true;
    auto* contacts = trigger->gameObject()->AddComponent<Contacts>();
    BoxCollider2D* mover = Box(scene, "m", {5, 0, 0}, 0);
    scene.Advance(0.1f);
    EXPECT_EQ(contacts->entered, 0);
    mover->gameObject()->SetLocalPosition({0.5f, 0, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->entered, 1);
    mover->gameObject()->SetLocalPosition({5, 0, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(contacts->exited, 1);
}
