/*
 * A sprite is a handle on shared picture data that does not change once built. The factories check
 * their input and fill one of three sources: owned pixels, part of a shared sheet, or a painter.
 * RasteriseInto picks whichever is set, so callers need not know the kind. A sprite without data
 * answers queries with empty values but throws when rasterised.
 */
#include "runtime/render/Sprite.h"

#include <SDL_image.h>

#include <stdexcept>

#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {
const SliceBorder kNoBorder{};
// key() and border() return references, so an empty sprite needs objects that outlive the call.
const std::string kNoKey;
}  // namespace

Sprite Sprite::FromSurface(std::string key, SurfacePtr pixels, SliceBorder border) {
    if (!pixels) throw std::invalid_argument("sprite " + key + " has no pixels");
    // Scaling reads pixels as 32-bit values of one format, so anything else, such as a palette
    // image, is converted once here.
    if (pixels->format->format != kPixelFormat) pixels = ConvertSurface(*pixels);
    Sprite s;
    // Read before `pixels` is moved into Data.
    const Vec2 size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    s.data_ = std::make_shared<const Data>(Data{std::move(key), size, border, std::move(pixels), {}, {}, {}});
    return s;
}

Sprite Sprite::FromSheet(std::string key, std::shared_ptr<const SDL_Surface> sheet, SDL_Rect part) {
    // The sheet is shared and const, so a wrong format is refused, not converted.
    if (!sheet || sheet->format->format != kPixelFormat)
        throw std::invalid_argument("sprite " + key + " has no sheet of the runtime's format");
    // The part is later used to index the sheet directly. In a sheet 100 wide, x 60 with width 40
    // passes and width 41 does not.
    if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > sheet->w ||
        part.y + part.h > sheet->h)
        throw std::invalid_argument("sprite " + key + " lies outside its sheet");
    Sprite s;
    const Vec2 size{static_cast<float>(part.w), static_cast<float>(part.h)};
    s.data_ =
        std::make_shared<const Data>(Data{std::move(key), size, {}, nullptr, {}, std::move(sheet), part});
    return s;
}

Sprite Sprite::FromPainter(std::string key, Vec2 nativeSize, Painter painter, SliceBorder border) {
    if (!painter) throw std::invalid_argument("sprite " + key + " has no painter");
    Sprite s;
    s.data_ = std::make_shared<const Data>(
        Data{std::move(key), nativeSize, border, nullptr, std::move(painter), {}, {}});
    return s;
}

Sprite Sprite::FromFile(const std::string& path, SliceBorder border) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) ThrowSdlError("cannot load image " + path);
    return FromSurface("file:" + path, std::move(loaded), border);
}

const std::string& Sprite::key() const {
    return data_ ? data_->key : kNoKey;
}

Vec2 Sprite::size() const {
    return data_ ? data_->size : Vec2{};
}

const SliceBorder& Sprite::border() const {
    return data_ ? data_->border : kNoBorder;
}

bool Sprite::painted() const {
    return data_ && data_->painter;
}

SurfacePtr Sprite::Rasterise(int width, int height) const {
    if (!data_) throw std::logic_error("rasterising an empty sprite");
    SurfacePtr s = CreateSurface(std::max(width, 1), std::max(height, 1));
    RasteriseInto(*s);
    return s;
}

void Sprite::RasteriseInto(SDL_Surface& surface) const {
    if (!data_) throw std::logic_error("rasterising an empty sprite");
    if (data_->painter) {
        data_->painter(surface);
    } else if (data_->sheet) {
        ScaleSurfaceInto(*data_->sheet, surface, &data_->part);
    } else {
        // Reached only by sprites from FromSurface, which has already refused null pixels.
        ScaleSurfaceInto(*data_->pixels, surface);
    }
}

}  // namespace tritile
