#pragma once
// A small list of subscribers to one kind of notification. Handlers may subscribe or unsubscribe (themselves
// included) while it is being raised: new ones hear the next raise, removed ones hear nothing more.
#include <functional>
#include <utility>
#include <vector>

namespace tritile {

template <class... Args>
class EventList {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Handler handler) {
        entries_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Unsubscribe(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.id = 0;  // a handler may be running; it is dropped after the raise
        if (raising_ == 0) Compact();
    }
    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) continue;
            Handler handler = entries_[i].handler;  // a copy: the vector may grow while it runs
            handler(args...);
        }
        if (--raising_ == 0) Compact();
    }
    int size() const {
        int n = 0;
        for (const auto& e : entries_) n += e.id != 0;
        return n;
    }

  private:
    struct Entry {
        Id id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
    int raising_ = 0;
};

}  // namespace tritile
