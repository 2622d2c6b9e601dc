#pragma once
// Textures made for one on-screen size each, grouped by the picture they show (a sprite's key, or a text and
// its style). Entries unused for a while are dropped, and the least recently used ones beyond a memory budget
// as soon as a new one would pass it; a frame's own pictures stay, whatever they weigh.
//
// While a picture is being animated its size changes every frame; making a texture for each of those sizes
// would rasterise every frame. So a size seen for the first time while the same picture was already missing
// sizes in the previous frame is not made: the caller draws the nearest texture it has, scaled, and the size
// is made once it has been asked for two frames running.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/render/SdlPtr.h"

namespace tritile {

class TextureCache {
  public:
    // What tells two textures of one picture apart: their pixel size, a tint baked into the pixels, and
    // whatever else shaped them.
    struct Variant {
        int a = 0, b = 0, c = 0, d = 0;
        std::uint32_t tint = 0xFFFFFFFF;  // ARGB; opaque white is no tint
        constexpr bool operator==(const Variant&) const = default;
    };
    struct Entry {
        Variant variant;
        TexturePtr texture;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully opaque: may be copied without blending
        std::int64_t lastUsed = 0;
        SDL_Rect core{0, 0, 0, 0};  // else the opaque middle, copied without blending (see DrawList)
        std::uint64_t serial = 0;   // never the same for two textures of one renderer
    };
    enum class Miss { Make, UseNearest };

    // Serials start at `firstSerial` and step by `serialStep`: caches of one renderer take turns.
    explicit TextureCache(std::uint64_t firstSerial = 1, std::uint64_t serialStep = 1)
        : nextSerial_(firstSerial), serialStep_(serialStep) {}

    // Starts a frame: the count that ages entries.
    void BeginFrame(std::int64_t frame) { frame_ = frame; }
    std::int64_t frame() const { return frame_; }

    // The entry for exactly this variant, marked as used; null when there is none.
    Entry* Find(const std::string& picture, const Variant& variant);
    // After Find failed: whether to make the texture now or to draw the nearest one for this frame.
    Miss OnMiss(const std::string& picture, const Variant& variant);
    // The entry closest by `distance` (negative: not a candidate), marked as used; null when there is none.
    Entry* Nearest(const std::string& picture, const std::function<int(const Variant&)>& distance);
    Entry& Insert(const std::string& picture, const Variant& variant, TexturePtr texture,
                  bool opaque = false);
    // Makes room for a texture of `bytes` within the budget before it is made (Insert does it too, late).
    void Reserve(std::size_t bytes);

    // Drops what has not been used for `maxIdleFrames`, then the oldest entries beyond `maxBytes` (never one
    // used in the current frame). Insert keeps to `maxBytes` the same way.
    void Trim();
    void Clear();

    void SetLimits(int maxIdleFrames, std::size_t maxBytes) {
        maxIdleFrames_ = maxIdleFrames;
        maxBytes_ = maxBytes;
    }
    int entryCount() const { return entryCount_; }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Picture {
        std::vector<Entry> entries;
        std::int64_t missFrame = -1;      // the frame of `missedNow`
        std::vector<Variant> missedNow;   // sizes that were missing this frame
        std::vector<Variant> missedPrev;  // and in the frame before it
    };
    void Roll(Picture& p);
    // Drops the least recently used entries until `budget` bytes are left (never one used this frame).
    void EvictBeyond(std::size_t budget);
    void Erase(Picture& p, std::size_t index);

    std::unordered_map<std::string, Picture> pictures_;
    std::int64_t frame_ = 0;
    int maxIdleFrames_ = 600;
    std::size_t maxBytes_ = std::size_t{256} << 20;
    int entryCount_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t nextSerial_, serialStep_;
};

}  // namespace tritile
