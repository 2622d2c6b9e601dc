#include "runtime/core/Scene.h"

#include <algorithm>

namespace tritile {

Scene::Scene(std::uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& root : roots_) root->Destroy();
    roots_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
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

void Scene::RemoveSystem(FrameSystem* system) {
    std::erase(systems_, system);
}

void Scene::MakeLive(Component* c) {
    c->liveIndex_ = -1;
    if (!c->updates_ && !c->fixedUpdates_) return;  // nothing to call each frame
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
}

void Scene::MakeDead(Component* c) {
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c)
        live_[c->liveIndex_] = nullptr;
    c->liveIndex_ = -1;
    liveHoles_ = true;
}

void Scene::AddRoutineOwner(Component* c) {
    c->inRoutineList_ = true;
    routineOwners_.push_back(c);
}

template <class F>
void Scene::ForEachLive(F&& f) {
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]; c && c->live_) f(c);
}

void Scene::CompactLive() {
    if (!liveHoles_) return;
    liveHoles_ = false;
    size_t out = 0;
    for (Component* c : live_) {
        if (!c) continue;
        c->liveIndex_ = static_cast<int>(out);
        live_[out++] = c;
    }
    live_.resize(out);
}

void Scene::FreeDestroyed() {
    if (!destroyPending_) return;
    destroyPending_ = false;
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& r) { return r->destroyed_; });
    for (auto& root : roots_) root->PurgeDestroyedComponents();
}

void Scene::StepTicks(Ticks step) {
    time_.frameCount++;
    time_.frameStep = std::clamp<Ticks>(step, 0, GameTime::kMaxFrameStep);
    time_.now += time_.frameStep;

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

    while (time_.fixedNow + GameTime::kFixedStep <= time_.now) {
        time_.fixedNow += GameTime::kFixedStep;
        ForEachLive([this](Component* c) {
            if (c->fixedUpdates_) c->FixedUpdate();
            if (!c->updates_ && !c->fixedUpdates_) MakeDead(c);
        });
        physics_.UpdateContacts();
    }

    ForEachLive([this](Component* c) {
        if (c->updates_) c->Update();
        if (!c->updates_ && !c->fixedUpdates_) MakeDead(c);
    });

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
    CompactLive();
}

void Scene::Advance(float total, float frame) {
    const Ticks start = time_.now;
    const Ticks span = ToTicks(total);
    const Ticks step = ToTicks(frame);
    while (!Reached(time_.now - start, span)) StepTicks(step);
}

}  // namespace tritile
