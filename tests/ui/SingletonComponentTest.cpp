/*
 * Checks the rule of one registered instance per component type and scene. A component registers
 * when it awakes, or earlier if Instance searches the scene and finds it asleep; Exists just reads
 * the registration and never searches. The first one registered keeps its place until it is
 * destroyed, and later ones are refused with a warning. Each test also checks the captured log,
 * since refusals and failed searches are reported there.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Scene.h"
#include "ui/SingletonComponent.h"

using namespace tritile;

namespace {

// Passing its own type to the base gives each manager class a registration of its own, and its
// name appears in the warnings.
class Manager : public SingletonComponent<Manager> {};

// A manager with its own start-up work, which must still register first.
class CountingManager : public SingletonComponent<CountingManager> {
  public:
    bool registeredBeforeOwnWork = false;

  protected:
    // An override replaces the base's Awake, so it has to call it, and call it first: work done
    // before that would run while Exists is still false.
    void Awake() override {
        SingletonComponent::Awake();
        registeredBeforeOwnWork = Exists(scene());
    }
};

struct Fixture {
    Fixture() { scene.log().SetSink(capture.AsSink()); }
    Scene scene;
    LogCapture capture;
};

}  // namespace

TEST(SingletonComponent, RegistersWhenItAwakes) {
    Fixture f;
    EXPECT_FALSE(Manager::Exists(f.scene));
    auto* m = f.scene.CreateObject("gm")->AddComponent<Manager>();
    EXPECT_TRUE(Manager::Exists(f.scene));
    EXPECT_EQ(Manager::Instance(f.scene), m);

    auto* c = f.scene.CreateObject("cm")->AddComponent<CountingManager>();
    EXPECT_TRUE(c->registeredBeforeOwnWork);
    EXPECT_TRUE(f.capture.lines.empty());
}

TEST(SingletonComponent, ASecondInstanceIsRefusedWithAWarning) {
    Fixture f;
    auto* first = f.scene.CreateObject("a")->AddComponent<Manager>();
    auto* second = f.scene.CreateObject("b")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(f.scene), first);
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(f.capture.lines[0].text, "[SingletonComponent] Instance already set for type Manager");
    EXPECT_FALSE(second->SetInstance());
    EXPECT_TRUE(first->SetInstance());  // registering itself again is fine
    // One warning came when the second awoke and one from its explicit SetInstance. The first
    // registering itself again adds none.
    EXPECT_EQ(f.capture.lines.size(), 2u);
}

TEST(SingletonComponent, InstanceFindsOneThatHasNotAwokenYet) {
    Fixture f;
    GameObject* holder = f.scene.CreateObject("holder");
    holder->SetActive(false);
    auto* m = holder->AddComponent<Manager>();
    // Exists has to be asked before Instance, because Instance registers the sleeping component it
    // finds and would change the answer.
    EXPECT_FALSE(Manager::Exists(f.scene));
    EXPECT_EQ(Manager::Instance(f.scene), m);
    EXPECT_TRUE(Manager::Exists(f.scene));
    holder->SetActive(true);  // its own Awake now finds itself registered
    // A warning here would mean that the component took its own earlier registration for that of a
    // rival.
    EXPECT_TRUE(f.capture.lines.empty());
}

TEST(SingletonComponent, NoInstanceGivesNullAndAWarning) {
    Fixture f;
    EXPECT_EQ(Manager::Instance(f.scene), nullptr);
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(f.capture.lines[0].text,
              "[SingletonComponent] Returning null instance for component of type Manager.");
    // A failed search leaves no trace in the registration.
    EXPECT_FALSE(Manager::Exists(f.scene));
}

TEST(SingletonComponent, EachSceneHasItsOwn) {
    Fixture a, b;
    auto* inA = a.scene.CreateObject("gm")->AddComponent<Manager>();
    // The registration belongs to the scene, not to the class: a static instance shared by both
    // scenes would already exist here.
    EXPECT_FALSE(Manager::Exists(b.scene));
    auto* inB = b.scene.CreateObject("gm")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(a.scene), inA);
    EXPECT_EQ(Manager::Instance(b.scene), inB);
    EXPECT_TRUE(a.capture.lines.empty() && b.capture.lines.empty());
}

TEST(SingletonComponent, ADestroyedInstanceMakesRoomForANewOne) {
    Fixture f;
    auto* old = f.scene.CreateObject("old")->AddComponent<Manager>();
    old->Destroy();
    // A destroyed instance counts as gone before the next frame, so its replacement can register
    // in the same frame without a warning.
    EXPECT_FALSE(Manager::Exists(f.scene));
    auto* replacement = f.scene.CreateObject("new")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(f.scene), replacement);
    // The frame that follows the destruction must not take the replacement's registration away
    // with the old one.
    f.scene.Step(1 / 60.f);
    EXPECT_EQ(Manager::Instance(f.scene), replacement);
    EXPECT_TRUE(f.capture.lines.empty());
}
