#pragma once
// A picture to draw: either pixels (a loaded PNG, a rendered emoji) or a painter that draws it at whatever
// pixel size it is shown, so code-drawn shapes stay sharp on every screen. Copies share the same picture and
// key.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Math.h"
#include "runtime/render/SdlPtr.h"

namespace tritile {

// Widths of a nine-slice border in the sprite's native pixels. The corners keep their size, the edges stretch
// along one axis and the centre along both.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const SliceBorder&) const = default;
    constexpr bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

class Sprite {
  public:
    // Draws the picture into a fresh transparent 32-bit ARGB surface (straight alpha) of any size.
    using Painter = std::function<void(SDL_Surface& surface)>;

    Sprite() = default;  // no picture: draws nothing

    // `key` names the picture for the texture caches: two sprites with one key must look the same.
    static Sprite FromSurface(std::string key, SurfacePtr pixels, SliceBorder border = {});
    // The part `part` of a picture that many sprites share (a sheet of faces), not copied out of it.
    static Sprite FromSheet(std::string key, std::shared_ptr<const SDL_Surface> sheet, SDL_Rect part);
    static Sprite FromPainter(std::string key, Vec2 nativeSize, Painter painter, SliceBorder border = {});
    // A PNG (or any format SDL_image reads); the key is the path. Throws SdlError when it cannot be read.
    static Sprite FromFile(const std::string& path, SliceBorder border = {});

    bool empty() const { return data_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    const std::string& key() const;
    Vec2 size() const;  // native size in pixels
    const SliceBorder& border() const;
    bool sliced() const { return !border().empty(); }
    bool painted() const;

    // The picture at exactly `width` x `height` pixels: painted afresh, or the pixels smoothly rescaled.
    SurfacePtr Rasterise(int width, int height) const;
    // The same into the whole of `surface` (fresh and transparent), at its size.
    void RasteriseInto(SDL_Surface& surface) const;

  private:
    struct Data {
        std::string key;
        Vec2 size;
        SliceBorder border;
        SurfacePtr pixels;
        Painter painter;
        std::shared_ptr<const SDL_Surface> sheet;  // with `part`: the pixels, shared
        SDL_Rect part{0, 0, 0, 0};
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace tritile
