/*
 * Keeps the list of enabled colliders, answers point queries from it and turns overlaps into enter
 * and exit calls. Colliders add and remove themselves as they are enabled and disabled, and
 * triggers_ must match the number of triggers in the list at all times, because UpdateContacts
 * relies on it to skip its work. Contacts are remembered from one call to the next, and the
 * difference between the old and new sets decides who is notified.
 */
#include "runtime/core/Physics2D.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

void Collider2D::SetTrigger(bool trigger) {
    // An unchanged flag must leave here, or the count below would move twice for one trigger.
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // A collider that is not registered is left out of the count; Register adds it later by its
    // flag.
    if (registered_) scene().physics().triggers_ += trigger ? 1 : -1;
}

void Collider2D::OnEnable() {
    scene().physics().Register(this);
    registered_ = true;
}
void Collider2D::OnDisable() {
    scene().physics().Unregister(this);
    registered_ = false;
}

Rect BoxCollider2D::WorldBounds() const {
    const Transform2D m = gameObject()->LocalToWorld();
    const Vec2 h = size * 0.5f;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are transformed because rotation can make any of them the extreme one. A 2
    // by 2 box turned 45 degrees gets bounds about 2.83 wide.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        const Vec3 p = m.Apply(Vec3(offset + corner));
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    // Tests in the box's own space, so rotation is respected: for that turned 2 by 2 box centred
    // on the origin, the point (1.3, 1.3) is within the bounds but outside the box.
    const Vec3 local = gameObject()->WorldToLocal().Apply(Vec3(world));
    const Vec2 d = local.xy() - offset;
    return std::abs(d.x) <= size.x * 0.5f && std::abs(d.y) <= size.y * 0.5f;
}

void Physics2D::Register(Collider2D* collider) {
    colliders_.push_back(collider);
    if (collider->isTrigger()) ++triggers_;
}

void Physics2D::Unregister(Collider2D* collider) {
    if (std::erase(colliders_, collider) > 0 && collider->isTrigger()) --triggers_;
    // A collider that goes away ends its contacts silently.
    std::erase_if(contacts_,
                  [collider](const auto& pair) { return pair.first == collider || pair.second == collider; });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, std::uint32_t layerMask) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_) {
        const int layer = c->gameObject()->layer;
        // The range check comes first because shifting by a negative amount or by 32 is undefined.
        // A layer outside 0 to 31 matches no mask, not even kAllLayers.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        if (c->OverlapPoint(world)) hits.push_back(c);
    }
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, std::uint32_t layerMask) const {
    auto hits = OverlapPointAll(world, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

namespace {
void Notify(Collider2D* at, Collider2D* other, bool enter) {
    // Copy: a handler may add components.
    std::vector<Component*> targets;
    for (const auto& c : at->gameObject()->components()) targets.push_back(c.get());
    for (Component* c : targets) {
        // Asked just before each call, so a component switched off by an earlier handler is passed
        // over.
        if (!c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter2D(*other);
        else
            c->OnTriggerExit2D(*other);
    }
}
}  // namespace

void Physics2D::UpdateContacts() {
    // Only a pair with a trigger in it makes a contact, and the board's hundreds of tiles are none: each
    // trigger is held against every other collider, and with no trigger no box is worked out at all.
    if (triggers_ == 0 && contacts_.empty()) return;
    std::vector<std::size_t> triggers;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->isTrigger()) triggers.push_back(i);
    std::set<std::pair<Collider2D*, Collider2D*>> now;
    if (!triggers.empty()) {
        std::vector<Rect> bounds;
        bounds.reserve(colliders_.size());
        for (Collider2D* c : colliders_) bounds.push_back(c->WorldBounds());
        for (const std::size_t t : triggers)
            for (std::size_t j = 0; j < colliders_.size(); ++j) {
                if (j == t || (colliders_[j]->isTrigger() && j < t)) continue;  // a pair of triggers once
                if (!bounds[t].Overlaps(bounds[j])) continue;
                Collider2D *a = colliders_[t], *b = colliders_[j];
                // The lower address goes first, so a pair has the same key whichever collider was
                // found first and can be compared with the previous set.
                now.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
            }
    }
    std::vector<std::pair<Collider2D*, Collider2D*>> began, ended;
    for (const auto& p : now)
        if (!contacts_.count(p)) began.push_back(p);
    for (const auto& p : contacts_)
        if (!now.count(p)) ended.push_back(p);
    // The new set is stored before any handler runs. A handler that disables a collider then
    // removes its pairs from this set through Unregister, and the loops below notice.
    contacts_ = std::move(now);
    for (const auto& [a, b] : ended) {
        // An exit is sent only while both colliders are still registered; one disabled by an
        // earlier handler ends its contacts without a call.
        if (!contacts_.count({a, b}) && std::count(colliders_.begin(), colliders_.end(), a) &&
            std::count(colliders_.begin(), colliders_.end(), b)) {
            Notify(a, b, false);
            Notify(b, a, false);
        }
    }
    for (const auto& [a, b] : began) {
        if (!contacts_.count({a, b})) continue;  // ended by a handler above
        Notify(a, b, true);
        Notify(b, a, true);
    }
}

}  // namespace tritile
