// Narrow interfaces of the scene's managers: found by the interface, never by the manager.
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"
#include "ui/MonoHandler.h"
#include "ui/SceneInterface.h"

using namespace tritile;

namespace {

// The destructor is protected and non-virtual, so code holding a Volume pointer can call it but
// cannot delete the component behind it.
class Volume {
  public:
    virtual int Level() const = 0;

  protected:
    ~Volume() = default;
};

class Mixer : public MonoHandler, public Volume {
  public:
    int Level() const override { return 7; }

  protected:
    // Registers under Volume, not Mixer, which is the type the tests look up. Until Awake runs,
    // the scene has no entry for it.
    void Awake() override { ProvideInterface<Volume>(*this); }
};

struct Fixture {
    Fixture() { scene.log().SetSink(capture.AsSink()); }
    Scene scene;
    LogCapture capture;
};

}  // namespace

TEST(SceneInterface, AProviderIsFoundByItsInterfaceOnceAwake) {
    Fixture f;
    GameObject* sleeping = f.scene.CreateObject("mixer");
    sleeping->SetActive(false);
    auto* mixer = sleeping->AddComponent<Mixer>();
    EXPECT_EQ(RegisteredInterface<Volume>(f.scene), nullptr);  // not awake, not registered
    // The component was added to an inactive object, so its Awake was held back; activating the
    // object runs it and with it the registration.
    sleeping->SetActive(true);
    ASSERT_EQ(RegisteredInterface<Volume>(f.scene), mixer);
    EXPECT_EQ(RegisteredInterface<Volume>(f.scene)->Level(), 7);
    EXPECT_TRUE(f.capture.lines.empty());
}

TEST(SceneInterface, FindingAlsoTakesAProviderThatHasNotAwokenYet) {
    // A layout may wake its labels before the manager they read.
    Fixture f;
    GameObject* sleeping = f.scene.CreateObject("mixer");
    sleeping->SetActive(false);
    auto* mixer = sleeping->AddComponent<Mixer>();
    // The order of these two checks matters: FindInterface also registers the provider it finds,
    // so the plain lookup after it succeeds while the object is still inactive.
    EXPECT_EQ(FindInterface<Volume>(f.scene), mixer);
    EXPECT_EQ(RegisteredInterface<Volume>(f.scene), mixer);
    EXPECT_TRUE(f.capture.lines.empty());
}

TEST(SceneInterface, WithoutAProviderFindingWarnsNamingTheInterface) {
    Fixture f;
    EXPECT_EQ(FindInterface<Volume>(f.scene), nullptr);
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(f.capture.lines[0].text, "[SceneInterface] no component provides Volume.");
}

TEST(SceneInterface, AReferenceEmptiesWithItsProvider) {
    Fixture f;
    GameObject* object = f.scene.CreateObject("mixer");
    auto* mixer = object->AddComponent<Mixer>();
    const InterfaceRef<Volume> volume(mixer);
    ASSERT_EQ(volume.get(), mixer);
    // Two moments are checked: the registry stops returning the provider within the same frame,
    // while the reference is read after a step and must be empty then, not left pointing at the
    // old component.
    object->Destroy();
    EXPECT_EQ(RegisteredInterface<Volume>(f.scene), nullptr);  // destroyed counts as gone at once
    f.scene.Step(1 / 60.f);
    EXPECT_EQ(volume.get(), nullptr);
    EXPECT_FALSE(volume);
}
