#pragma once
// Base of the managers that exist once per scene (GameManager, ScreenManager, SoundManager, ...). The
// instance is kept in the scene's registry, never in a static, so every scene (and every test) starts without
// one.
//
//   class GameManager : public SingletonComponent<GameManager> { ... };
//   GameManager* gm = GameManager::Instance(scene);
//
// A manager that overrides Awake calls SingletonComponent<T>::Awake() first.
#include <string>
#include <typeindex>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "ui/MonoHandler.h"
#include "ui/TypeName.h"

namespace tritile {

template <class T>
class SingletonComponent : public MonoHandler {
  public:
    // The registered instance; with none, the first T found among the scene's objects (active or not) becomes
    // the instance. Null, with a warning, when the scene has no T at all.
    static T* Instance(Scene& scene) {
        if (T* registered = Registered(scene)) return registered;
        if (T* found = scene.FindComponent<T>()) {
            scene.Register(typeid(T), found);
            return found;
        }
        scene.log().Warning("[SingletonComponent] Returning null instance for component of type " +
                            PlainTypeName<T>() + ".");
        return nullptr;
    }

    static bool Exists(const Scene& scene) { return Registered(scene) != nullptr; }

    // Registers this component unless another live T already is the instance.
    bool SetInstance() {
        Component* self = this;
        if (T* current = Registered(scene()); current && current != self) {
            log().Warning("[SingletonComponent] Instance already set for type " + PlainTypeName<T>());
            return false;
        }
        scene().Register(typeid(T), self);
        return true;
    }

  protected:
    void Awake() override { SetInstance(); }

  private:
    // A destroyed instance stays in the registry until its memory goes at the end of the frame; it no longer
    // counts from the moment it is destroyed.
    static T* Registered(const Scene& scene) { return scene.RegisteredAs<T>(); }
};

}  // namespace tritile
