#pragma once
// A list of callbacks invoked together (a button's clicks, a scroll view's moves). Listeners may add or
// remove listeners while they run; the change applies from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace tritile {

template <class... Args>
class CallbackList {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const auto running = listeners_;
        for (const auto& listener : running)
            if (listener) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace tritile
