#include "runtime/render/Sprite.h"

#include <SDL_image.h>

#include <stdexcept>

#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {
const SliceBorder kNoBorder{};
const std::string kNoKey;
}  // namespace

Sprite Sprite::FromSurface(std::string key, SurfacePtr pixels, SliceBorder border) {
    if (!pixels) throw std::invalid_argument("sprite " + key + " has no pixels");
    if (pixels->format->format != kPixelFormat) pixels = ConvertSurface(*pixels);
    Sprite s;
    const Vec2 size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    s.data_ = std::make_shared<const Data>(Data{std::move(key), size, border, std::move(pixels), {}});
    return s;
}

Sprite Sprite::FromPainter(std::string key, Vec2 nativeSize, Painter painter, SliceBorder border) {
    if (!painter) throw std::invalid_argument("sprite " + key + " has no painter");
    Sprite s;
    s.data_ =
        std::make_shared<const Data>(Data{std::move(key), nativeSize, border, nullptr, std::move(painter)});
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
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (data_->painter) {
        SurfacePtr s = CreateSurface(width, height);
        data_->painter(*s);
        return s;
    }
    return ScaleSurface(*data_->pixels, width, height);
}

}  // namespace tritile
