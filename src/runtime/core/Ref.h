#pragma once
// A checked reference to an object or component that someone else owns. It turns empty when its target is
// destroyed, so tweens and callbacks never follow a dangling pointer.
#include <memory>

namespace tritile {

// Owned by the target; every Ref shares its lifetime token.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new target
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Token() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : ptr_(target), token_(target ? target->lifetime().Token() : std::weak_ptr<char>{}) {}
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace tritile
