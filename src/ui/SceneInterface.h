#pragma once
// Narrow views of the scene's managers. A manager that serves other parts registers itself under each
// interface it provides (the hub gives the board, the keyed labels and the sound manager only what each
// needs); a part asks for the interface, never for the manager, so its library needs nothing above it.
//
//   class GameManager : public SingletonComponent<GameManager>, public BoardHub { ... };
//   ProvideInterface<BoardHub>(*this);             // in the provider's Awake
//   BoardHub* hub = RegisteredInterface<BoardHub>(scene);
#include <typeindex>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Scene.h"
#include "ui/TypeName.h"

namespace tritile {

template <class I>
void ProvideInterface(Component& provider) {
    provider.scene().Register(typeid(I), &provider);
}

// The registered provider of I; null when there is none or it is destroyed.
template <class I>
I* RegisteredInterface(const Scene& scene) {
    return scene.RegisteredAs<I>();
}

// The registered provider or else the first component that provides I, active or not (a layout may wake its
// parts before their provider), which then is the registered one. Null, with a warning, when there is none.
template <class I>
I* FindInterface(Scene& scene) {
    if (I* registered = RegisteredInterface<I>(scene)) return registered;
    if (I* found = scene.FindComponent<I>()) {
        scene.Register(typeid(I), dynamic_cast<Component*>(found));
        return found;
    }
    scene.log().Warning("[SceneInterface] no component provides " + PlainTypeName<I>() + ".");
    return nullptr;
}

// A checked reference to an interface of a component: empty once the component is destroyed.
template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : component_(dynamic_cast<Component*>(target)), target_(target) {}
    I* get() const { return component_.get() ? target_ : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Ref<Component> component_;
    I* target_ = nullptr;
};

}  // namespace tritile
