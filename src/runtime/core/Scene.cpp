/*
 * Owns the object trees and runs each frame over them in a fixed order, from pending Start calls
 * through fixed steps, updates, routines and tweens to the late updates and the clean-up.
 * Components that update sit in flat lists and know their own index there. One that leaves only
 * blanks its slot, so loops in progress keep their place, and the gaps are closed at the end of
 * the frame. Lookup by name walks the trees, while lookup by type uses a registry with a versioned
 * cache.
 */
#include "runtime/core/Scene.h"

#include <algorithm>

namespace tritile {

Scene::Scene(std::uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    tearingDown_ = true;
    // Each root gets its Destroy call before the list frees any of them, so whatever one call sets
    // off can still reach the other trees.
    for (auto& root : roots_) root->Destroy();
    roots_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // With a parent, the new object is created through it and does not enter roots_. The returned
    // pointer does not pass ownership to the caller.
    if (parent) return parent->CreateChild(std::move(name));
    roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), false));
    return roots_.back().get();
}

GameObject* Scene::CreateUIObject(std::string name, GameObject* parent) {
    if (parent) return parent->CreateUIChild(std::move(name));
    roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), true));
    return roots_.back().get();
}

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins when names repeat.
GameObject* FindIn(const GameObject& o, std::string_view name) {
    for (const auto& ch : o.children()) {
        if (ch->name == name) return ch.get();
        if (auto* f = FindIn(*ch, name)) return f;
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::FindObject(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name == name) return root.get();
        if (auto* f = FindIn(*root, name)) return f;
    }
    return nullptr;
}

Component* Scene::Registered(std::type_index type) const {
    auto it = singletons_.find(type);
    return it == singletons_.end() ? nullptr : it->second.get();
}

Scene::KnownCast& Scene::Known(const std::type_info& type) const {
    auto it =
        std::find_if(known_.begin(), known_.end(), [&type](const KnownCast& k) { return k.type == &type; });
    if (it == known_.end()) {
        known_.push_back({&type, 0, nullptr, nullptr, nullptr});
        it = known_.end() - 1;
    }
    // An entry from an older registry version is looked up afresh, which also clears its last two
    // fields. A type that is not registered is cached as null, so repeated misses skip the map as
    // well.
    if (it->version != registryVersion_) {
        const auto found = singletons_.find(std::type_index(type));
        *it = {&type, registryVersion_, found == singletons_.end() ? nullptr : &found->second, nullptr,
               nullptr};
    }
    return *it;
}

void Scene::RemoveSystem(FrameSystem* system) {
    std::erase(systems_, system);
}

void Scene::MakeLive(Component* c) {
    c->liveIndex_ = c->fixedIndex_ = -1;
    if (c->updates_) {
        c->liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(c);
        // liveIdle_ runs parallel to live_, so both must grow and shrink together.
        liveIdle_.push_back(c->idle_);
    }
    if (c->fixedUpdates_) {
        c->fixedIndex_ = static_cast<int>(fixedLive_.size());
        fixedLive_.push_back(c);
    }
}

namespace {
void Leave(std::vector<Component*>& list, int& index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)])
        list[static_cast<size_t>(index)] = nullptr;
    index = -1;
}
}  // namespace

void Scene::MarkIdle(const Component* c) {
    // The slot must still hold this component; otherwise the flag would land on another one's
    // entry.
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c)
        liveIdle_[static_cast<size_t>(c->liveIndex_)] = c->idle_;
}

void Scene::MakeDead(Component* c) {
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c)
        live_[c->liveIndex_] = nullptr;
    if (c->fixedIndex_ >= 0 && c->fixedIndex_ < static_cast<int>(fixedLive_.size()) &&
        fixedLive_[c->fixedIndex_] == c)
        fixedLive_[c->fixedIndex_] = nullptr;
    c->liveIndex_ = c->fixedIndex_ = -1;
    liveHoles_ = true;
}

void Scene::AddRoutineOwner(Component* c) {
    c->inRoutineList_ = true;
    routineOwners_.push_back(c);
}

void Scene::CompactLive() {
    if (!liveHoles_) return;
    liveHoles_ = false;
    auto compact = [](std::vector<Component*>& list, int Component::*index, std::vector<char>* idle) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (!c) continue;
            // Survivors move forward in order and learn their new index: [A, null, B] becomes [A,
            // B] and B goes from 2 to 1. Since out never exceeds i, no unread entry is
            // overwritten.
            c->*index = static_cast<int>(out);
            if (idle) (*idle)[out] = (*idle)[i];
            list[out++] = c;
        }
        list.resize(out);
        if (idle) idle->resize(out);
    };
    compact(live_, &Component::liveIndex_, &liveIdle_);
    compact(fixedLive_, &Component::fixedIndex_, nullptr);
}

void Scene::FreeDestroyed() {
    if (!destroyPending_) return;
    // Cleared before the work, so a request made while objects are being freed stays set for the
    // next frame.
    destroyPending_ = false;
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& r) { return r->destroyed_; });
    for (auto& root : roots_) root->PurgeDestroyedComponents();
}

void Scene::StepTicks(Ticks step) {
    time_.frameCount++;
    // A negative step counts as 0 and one of 0.25 s as 0.1 s, yet frameCount rises in either case.
    time_.frameStep = std::clamp<Ticks>(step, 0, GameTime::kMaxFrameStep);
    time_.now += time_.frameStep;

    // The queue is moved out first, so a component queued by a Start call below waits for the next
    // frame and cannot disturb this loop.
    auto starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : starting) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        if (!c->live_) continue;  // queued again when it is next enabled
        c->started_ = true;
        c->Start();
    }

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyUpdate();

    // The remainder carries over: at 60 frames a second the first frame reaches 16.7 ms and runs
    // no step, the second reaches 33.3 ms and runs one. The frame cap limits this to five steps a
    // frame.
    while (time_.fixedNow + GameTime::kFixedStep <= time_.now) {
        time_.fixedNow += GameTime::kFixedStep;
        // Those that went live during the step wait for the next one.
        const size_t n = fixedLive_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = fixedLive_[i];
            if (!c || !c->live_) continue;
            c->FixedUpdate();
            if (!c->fixedUpdates_ && c->fixedIndex_ >= 0) {  // it has none: the list drops it
                Leave(fixedLive_, c->fixedIndex_);
                liveHoles_ = true;
            }
        }
        physics_.UpdateContacts();
    }

    // The size is taken once, so components that go live during an Update have their first one
    // next frame.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        if (liveIdle_[i]) continue;
        Component* c = live_[i];
        if (!c || !c->live_) continue;
        c->Update();
        if (!c->updates_ && c->liveIndex_ >= 0) {
            Leave(live_, c->liveIndex_);
            liveHoles_ = true;
        }
    }

    // Owners added while routines are being stepped lie past this count and are first stepped next
    // frame.
    const size_t owners = routineOwners_.size();
    for (size_t i = 0; i < owners; ++i)
        if (Component* c = routineOwners_[i]) c->StepRoutines();
    std::erase_if(routineOwners_, [](Component* c) {
        if (c && c->routines_.empty()) c->inRoutineList_ = false;
        return !c || !c->inRoutineList_;
    });

    tweener_.Step();

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();

    FreeDestroyed();
    // Comes after the freeing, so slots blanked by it are closed too, and after every loop that
    // relies on fixed positions.
    CompactLive();
}

void Scene::Advance(float total, float frame) {
    const Ticks start = time_.now;
    const Ticks span = ToTicks(total);
    // The loop counts game time gained, not frames asked for: a total of 1 s with frames of 0.25 s
    // takes ten frames, as each is cut to 0.1 s. A total of 0 runs none. The frame must be
    // positive for the loop to end.
    const Ticks step = ToTicks(frame);
    while (!Reached(time_.now - start, span)) StepTicks(step);
}

}  // namespace tritile
