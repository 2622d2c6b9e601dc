#include "runtime/render/TextureCache.h"

#include <algorithm>

namespace tritile {

namespace {
// Counts four bytes a pixel. Insert adds this and Erase subtracts it, so an entry's width and
// height must not change in between.
std::size_t EntryBytes(const TextureCache::Entry& e) {
    return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
}
bool Has(const std::vector<TextureCache::Variant>& list, const TextureCache::Variant& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

TextureCache::Entry* TextureCache::Find(const std::string& picture, const Variant& variant) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return nullptr;
    for (Entry& e : it->second.entries) {
        if (e.variant == variant) {
            e.lastUsed = frame_;
            return &e;
        }
    }
    return nullptr;
}

// Moves the miss history on, once a frame at the first miss. A miss in frame 7 is the previous
// list for frame 8, but by frame 9 it is too old and both lists start empty.
void TextureCache::Roll(Picture& p) {
    if (p.missFrame == frame_) return;
    if (p.missFrame == frame_ - 1) {
        p.missedPrev.swap(p.missedNow);
    } else {
        p.missedPrev.clear();
    }
    p.missedNow.clear();
    p.missFrame = frame_;
}

TextureCache::Miss TextureCache::OnMiss(const std::string& picture, const Variant& variant) {
    Picture& p = pictures_[picture];
    Roll(p);
    if (!Has(p.missedNow, variant)) p.missedNow.push_back(variant);
    // With an older entry at hand, misses of 40, 41, 42 and 42 in four successive frames give
    // Make, UseNearest, UseNearest, Make: the first has no miss before it, and the last repeats
    // the one before.
    const bool animating = !p.entries.empty() && !p.missedPrev.empty() && !Has(p.missedPrev, variant);
    return animating ? Miss::UseNearest : Miss::Make;
}

TextureCache::Entry* TextureCache::Nearest(const std::string& picture,
                                           const std::function<int(const Variant&)>& distance) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return nullptr;
    Entry* best = nullptr;
    int bestDistance = 0;
    for (Entry& e : it->second.entries) {
        const int d = distance(e.variant);
        if (d >= 0 && (!best || d < bestDistance)) best = &e, bestDistance = d;
    }
    if (best) best->lastUsed = frame_;
    return best;
}

TextureCache::Entry& TextureCache::Insert(const std::string& picture, const Variant& variant,
                                          TexturePtr texture, bool opaque) {
    Entry e{variant, std::move(texture), 0, 0, opaque, frame_};
    // A cache starting at 1 with step 2 hands out 1, 3, 5, and one starting at 2 hands out 2, 4,
    // 6, so they never collide.
    e.serial = nextSerial_;
    nextSerial_ += serialStep_;
    SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &e.width, &e.height);
    // The budget holds while a frame is made, not only once it ends: what earlier frames left goes first.
    const std::size_t size = EntryBytes(e);
    // Must come before bytes_ takes in the new size, which would otherwise count twice.
    Reserve(size);
    Picture& p = pictures_[picture];
    bytes_ += size;
    ++entryCount_;
    p.entries.push_back(std::move(e));
    return p.entries.back();
}

void TextureCache::Erase(Picture& p, std::size_t index) {
    bytes_ -= EntryBytes(p.entries[index]);
    --entryCount_;
    p.entries.erase(p.entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void TextureCache::Trim() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Picture& p = it->second;
        // Backwards, so an erasure does not shift the indices still to be visited.
        for (std::size_t i = p.entries.size(); i-- > 0;)
            if (frame_ - p.entries[i].lastUsed > maxIdleFrames_) Erase(p, i);
        // A picture without entries is kept while its misses are from this frame or the last,
        // since OnMiss still compares against them.
        const bool forgotten = p.entries.empty() && p.missFrame < frame_ - 1;
        it = forgotten ? pictures_.erase(it) : std::next(it);
    }
    EvictBeyond(maxBytes_);
}

void TextureCache::Reserve(std::size_t bytes) {
    // A texture larger than the whole limit gives a budget of 0, where the unsigned difference
    // would wrap around.
    EvictBeyond(maxBytes_ > bytes ? maxBytes_ - bytes : 0);
}

void TextureCache::EvictBeyond(std::size_t budget) {
    if (bytes_ <= budget) return;
    // Holds the variant and not an index, because each Erase shifts the indices after it. The name
    // pointers stay valid as no picture is removed here.
    struct Use {
        std::int64_t lastUsed;
        const std::string* picture;
        Variant variant;
    };
    std::vector<Use> uses;
    for (auto& [name, p] : pictures_)
        for (const Entry& e : p.entries) uses.push_back({e.lastUsed, &name, e.variant});
    // Oldest first, so the loop can stop at the first entry used in this frame: all after it are
    // from this frame too.
    std::sort(uses.begin(), uses.end(), [](const Use& x, const Use& y) { return x.lastUsed < y.lastUsed; });
    for (const Use& u : uses) {
        // What this frame drew stays, or the next frame would make it all again.
        if (bytes_ <= budget || u.lastUsed >= frame_) break;
        Picture& p = pictures_[*u.picture];
        for (std::size_t i = 0; i < p.entries.size(); ++i)
            if (p.entries[i].variant == u.variant) {
                Erase(p, i);
                break;
            }
    }
}

void TextureCache::Clear() {
    pictures_.clear();
    entryCount_ = 0;
    bytes_ = 0;
}

}  // namespace tritile
