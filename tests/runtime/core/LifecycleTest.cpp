#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Scene.h"

using namespace tritile;

namespace {

// Writes every hook it receives into a shared journal.
class Probe : public Component {
  public:
    Probe(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  protected:
    void Awake() override { journal_.push_back(name_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(name_ + ".OnEnable"); }
    void Start() override { journal_.push_back(name_ + ".Start"); }
    void FixedUpdate() override { journal_.push_back(name_ + ".FixedUpdate"); }
    void Update() override { journal_.push_back(name_ + ".Update"); }
    void OnDisable() override { journal_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(name_ + ".OnDestroy"); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, HooksRunInTheDocumentedOrder) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Probe>(j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    scene.Step(0.02f);  // exactly one fixed step falls into this frame
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update"}));
    j.clear();
    o->Destroy();
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
    scene.Step(1 / 60.f);
    EXPECT_EQ(scene.FindObject("o"), nullptr);
}

TEST(Lifecycle, InactiveObjectsWaitForTheirFirstActivationToAwake) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("c");
    child->AddComponent<Probe>(j, "c");
    scene.Step(1 / 60.f);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"c.OnDisable"}));
}

TEST(Lifecycle, UpdatesFollowEnablingOrderAndNewcomersWaitAFrame) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Probe>(j, "a");
    o->AddComponent<Probe>(j, "b");
    scene.Step(1 / 60.f);
    a->SetEnabled(false);
    a->SetEnabled(true);
    j.clear();
    scene.Step(0.001f);  // short enough for no fixed step
    EXPECT_EQ(j, (Journal{"b.Update", "a.Update"}));
}

// Components without a per-frame hook leave the frame's list after their first frame: those with one
// hook keep it, whatever they are disabled and enabled between, and the order stays the enabling order.
TEST(Lifecycle, ComponentsKeepTheHooksTheyHaveWhenOthersLeaveTheFrame) {
    class FixedOnly : public Component {
      public:
        explicit FixedOnly(Journal& journal) : journal_(journal) {}

      protected:
        void FixedUpdate() override { journal_.push_back("fixed.FixedUpdate"); }

      private:
        Journal& journal_;
    };
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Probe>(j, "a");
    auto* quiet = o->AddComponent<Component>();
    auto* fixed = o->AddComponent<FixedOnly>(j);
    o->AddComponent<Probe>(j, "b");
    scene.Step(0.02f);
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    fixed->SetEnabled(false);
    fixed->SetEnabled(true);
    j.clear();
    scene.Step(0.02f);
    EXPECT_EQ(j, (Journal{"a.FixedUpdate", "b.FixedUpdate", "fixed.FixedUpdate", "a.Update", "b.Update"}));
    o->SetActive(false);
    o->SetActive(true);
    j.clear();
    scene.Step(0.02f);
    EXPECT_EQ(j, (Journal{"a.FixedUpdate", "fixed.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
}

TEST(Lifecycle, FixedStepsFollowGameTime) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    scene.CreateObject("o")->AddComponent<Probe>(j, "a");
    for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 50);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.Update"), 60);
}

TEST(Lifecycle, SingletonRegistryIsPerScene) {
    Journal j;
    Scene first, second;
    auto* c = first.CreateObject("m")->AddComponent<Probe>(j, "m");
    first.Register(typeid(Probe), c);
    EXPECT_EQ(first.Registered(typeid(Probe)), c);
    EXPECT_EQ(second.Registered(typeid(Probe)), nullptr);
}
