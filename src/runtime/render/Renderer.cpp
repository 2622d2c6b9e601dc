#include "runtime/render/Renderer.h"

#include <cmath>
#include <cstdio>

#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

constexpr Uint32 kNoTint = 0xFFFFFFFF;
const std::string kFillPicture =
    "\x01"
    "fill";  // no sprite key starts with a control character

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Edges rounded one by one, so that rectangles sharing an edge share it in pixels too.
SDL_Rect PixelRect(const Rect& r) {
    const int x0 = Round(r.x), y0 = Round(r.y);
    return {x0, y0, Round(r.xMax()) - x0, Round(r.yMax()) - y0};
}

Vec2 AlignFractions(TextAlign align) {
    const int i = static_cast<int>(align);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

// The point where a ray from the centre of the unit square, `turn` of a full turn clockwise from straight up,
// leaves the square.
SDL_FPoint SquareEdge(float turn) {
    const float a = turn * 2 * 3.14159265358979f;
    const float dx = std::sin(a), dy = -std::cos(a);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

int SizeDistance(const TextureCache::Variant& want, const TextureCache::Variant& have) {
    return std::abs(have.a - want.a) + std::abs(have.b - want.b);
}

// A text's font size matters far more than the box it was fitted to.
int TextDistance(const TextureCache::Variant& want, const TextureCache::Variant& have) {
    return std::abs(have.a - want.a) * 64 + std::abs(have.b - want.b) + std::abs(have.c - want.c) +
           std::abs(have.d - want.d);
}

bool SameShape(const TextureCache::Variant& x, const TextureCache::Variant& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

// Everything about a text that shapes its pixels except the sizes.
std::string TextKey(std::string_view utf8, const TextStyle& style) {
    char head[48];
    std::snprintf(head, sizeof head, "%d%d%d%d%g|", static_cast<int>(style.fontStyle),
                  static_cast<int>(style.align) % 3, style.wrap ? 1 : 0, style.shrinkToFit ? 1 : 0,
                  style.lineSpacing);
    std::string key(head);
    key.append(utf8);
    return key;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& sdl, FontLibrary& fonts) : sdl_(sdl), layout_(fonts) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(&sdl_, &w, &h) != 0) ThrowSdlError("cannot read the renderer's size");
    size_ = {static_cast<float>(w), static_cast<float>(h)};
    SDL_RendererInfo info{};
    bakeTints_ = SDL_GetRendererInfo(&sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    keepFrames_ = SDL_RenderTargetSupported(&sdl_) == SDL_TRUE;
}

void Renderer::BeginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&sdl_, &w, &h);
    const Vec2 now{static_cast<float>(w), static_cast<float>(h)};
    // Everything was made for the old layout's sizes.
    if (!(now == size_)) ClearCaches();
    size_ = now;
    if (!fixedLimits_) {
        // Three screens' worth, so the memory follows the screen, not a fixed size: a fade no longer draws
        // its screens' pictures again each frame, so they need not all stay made. Frames drawn far apart
        // (headless pictures) rarely show one screen twice running: what the last one did not draw goes, and
        // makes room as the next one is made, so a run holds about one picture's textures.
        const std::size_t screen = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        const int idle = makeEverySize_ ? 0 : kIdleFrames;
        const std::size_t screens = makeEverySize_ ? kCachedScreensApart : kCachedScreens;
        sprites_.SetLimits(idle, screens * screen);
        texts_.SetLimits(idle, screens * screen / 4);
    }
    ++frame_;
    sprites_.BeginFrame(frame_);
    texts_.BeginFrame(frame_);
    clips_.clear();
    ApplyClip();
}

void Renderer::EndFrame() {
    Flush();
    sprites_.Trim();
    texts_.Trim();
    if (measured_.size() > 4096) measured_.clear();
}

void Renderer::SetCacheLimits(int maxIdleFrames, std::size_t maxBytes) {
    fixedLimits_ = true;
    sprites_.SetLimits(maxIdleFrames, maxBytes);
    texts_.SetLimits(maxIdleFrames, maxBytes / 4);
}

void Renderer::SetMakeEverySize(bool makeEverySize) {
    Flush();
    makeEverySize_ = makeEverySize;
    keepFrames_ = !makeEverySize && SDL_RenderTargetSupported(&sdl_) == SDL_TRUE;
    if (!keepFrames_) list_.ForgetKept();
}

void Renderer::SetBorderScale(float scale) {
    scale = scale > 0 ? scale : 1.f;
    if (scale == borderScale_) return;
    Flush();  // the draws held back use the textures about to go
    borderScale_ = scale;
    sprites_.Clear();
}

void Renderer::ClearCaches() {
    Flush();
    list_.ForgetKept();
    sprites_.Clear();
    texts_.Clear();
    measured_.clear();
}

void Renderer::Clear(Color color) {
    DrawList::Draw d;
    d.kind = DrawList::Draw::Kind::Clear;
    d.color = {Byte(color.r), Byte(color.g), Byte(color.b), 255};
    list_.Add(d);
}

void Renderer::Flush() {
    list_.Play(sdl_, Round(size_.x), Round(size_.y), keepFrames_);
}

bool Renderer::Culled(const Rect& bounds) const {
    if (!clips_.empty()) {
        const SDL_Rect& c = clips_.back();
        if (c.w <= 0 || c.h <= 0) return true;
        return !bounds.Overlaps({static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                 static_cast<float>(c.h)});
    }
    return !bounds.Overlaps({0, 0, size_.x, size_.y});
}

template <class Make>
Renderer::Pick Renderer::Fetch(TextureCache& cache, const std::string& picture, TextureCache::Variant variant,
                               Color tint,
                               int (*distance)(const TextureCache::Variant&, const TextureCache::Variant&),
                               Make&& make) {
    bool bake = bakeTints_ && PackColor(tint) != kNoTint;
    variant.tint = bake ? PackColor(tint) : kNoTint;
    if (auto* hit = cache.Find(picture, variant)) return {hit, bake};
    if (!makeEverySize_ && cache.OnMiss(picture, variant) == TextureCache::Miss::UseNearest) {
        // Moving in size or colour: the nearest untinted texture, tinted while drawing, until it settles.
        auto untinted = [&](const TextureCache::Variant& v) {
            return v.tint == kNoTint ? distance(variant, v) : -1;
        };
        if (auto* near = cache.Nearest(picture, untinted)) {
            if (!SameShape(near->variant, variant)) ++stats_.scaledDraws;
            return {near, false};
        }
        bake = false;
        variant.tint = kNoTint;
    }
    Made made = make(bake ? &tint : nullptr);
    TextureCache::Entry& entry = cache.Insert(picture, variant, std::move(made.texture), made.opaque);
    entry.core = made.core;
    return {&entry, bake};
}

Renderer::Made Renderer::Finish(SDL_Surface& pixels, const Color* tint) {
    if (tint) TintPixels(pixels, *tint);
    Made made;
    made.opaque = IsOpaque(pixels);
    if (!made.opaque) made.core = OpaqueCore(pixels);
    return made;
}

Renderer::Made Renderer::Upload(SurfacePtr pixels, const Color* tint) {
    Made made = Finish(*pixels, tint);
    made.texture = CreateTexture(sdl_, *pixels);
    return made;
}

Renderer::Made Renderer::Paint(int width, int height, const Color* tint,
                               const std::function<void(SDL_Surface&)>& paint) {
    // Elsewhere a streaming texture keeps a copy of its pixels of its own.
    if (!bakeTints_) {
        SurfacePtr pixels = CreateSurface(width, height);
        paint(*pixels);
        return Upload(std::move(pixels), tint);
    }
    // The software renderer's texture is a surface: the picture is painted straight into it, not into a
    // surface of its own copied over (a full-screen background would be held twice).
    TexturePtr texture = CreateStreamingTexture(sdl_, width, height);
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &memory, &pitch) != 0) ThrowSdlError("cannot lock a texture");
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, pitch, kPixelFormat));
    if (!pixels) {
        SDL_UnlockTexture(texture.get());
        ThrowSdlError("cannot wrap a texture's pixels");
    }
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_BLEND);
    for (int y = 0; y < height; ++y) std::fill_n(PixelRow(*pixels, y), width, Uint32{0});
    Made made;
    try {
        paint(*pixels);
        made = Finish(*pixels, tint);
    } catch (...) {
        SDL_UnlockTexture(texture.get());
        throw;
    }
    SDL_UnlockTexture(texture.get());
    made.texture = std::move(texture);
    return made;
}

DrawList::Draw Renderer::Prepare(const Pick& pick, Color tint) {
    DrawList::Draw d;
    d.texture = pick.entry->texture.get();
    d.picture = pick.entry->serial;
    d.textureWidth = pick.entry->width, d.textureHeight = pick.entry->height;
    const Color mod = pick.baked ? Color::White() : tint;
    d.color = {Byte(mod.r), Byte(mod.g), Byte(mod.b), Byte(mod.a)};
    const bool solid = d.color.a == 255;
    // Opaque pictures are copied rather than blended: a full-screen background costs a third as much.
    d.blend = pick.entry->opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    d.core = pick.entry->core;
    d.clip = clip_;
    if (bakeTints_ && PackColor(mod) != kNoTint) ++stats_.modulatedDraws;
    return d;
}

void Renderer::RasteriseSprite(const Sprite& sprite, SDL_Surface& into) const {
    if (!sprite.sliced()) return sprite.RasteriseInto(into);
    // The picture at the scale its border is shown at (smaller if the border would not fit), then cut in
    // nine.
    const int width = into.w, height = into.h;
    const SliceBorder& b = sprite.border();
    const Vec2 native = sprite.size();
    float k = borderScale_;
    if (b.left + b.right > 0) k = std::min(k, width / (b.left + b.right));
    if (b.top + b.bottom > 0) k = std::min(k, height / (b.top + b.bottom));
    const int bw = std::max(Round(native.x * k), 1), bh = std::max(Round(native.y * k), 1);
    if (bw == width && bh == height) return sprite.RasteriseInto(into);
    SurfacePtr base = sprite.Rasterise(bw, bh);
    const float kx = bw / std::max(native.x, 1.f), ky = bh / std::max(native.y, 1.f);
    ComposeNineSliceInto(*base, {b.left * kx, b.top * ky, b.right * kx, b.bottom * ky}, into);
}

Renderer::Pick Renderer::SpriteTexture(const Sprite& sprite, int width, int height, Color tint) {
    return Fetch(sprites_, sprite.key(), {width, height}, tint, SizeDistance, [&](const Color* bake) {
        ++stats_.spriteRasters;
        // Room is made before the picture is, so the textures it will replace are not held beside it.
        sprites_.Reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        return Paint(width, height, bake, [&](SDL_Surface& s) { RasteriseSprite(sprite, s); });
    });
}

void Renderer::Draw(const Sprite& sprite, const Rect& rect, Color tint, float degrees, Vec2 pivot,
                    bool mirrored) {
    if (sprite.empty() || Byte(tint.a) == 0 || rect.w <= 0 || rect.h <= 0) return;
    const bool turned = std::fmod(degrees, 360.f) != 0;
    if (turned) {
        // Whatever the angle, the sprite stays within this circle about its pivot.
        const Vec2 p{rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h};
        const float r =
            std::hypot(std::max(pivot.x, 1 - pivot.x) * rect.w, std::max(pivot.y, 1 - pivot.y) * rect.h);
        if (Culled({p.x - r, p.y - r, 2 * r, 2 * r})) return;
    } else if (Culled(rect)) {
        return;
    }
    const int w = std::max(Round(rect.w), 1), h = std::max(Round(rect.h), 1);
    const Pick pick = SpriteTexture(sprite, w, h, tint);
    DrawList::Draw d = Prepare(pick, tint);
    if (!turned && !mirrored) {
        d.dst = {Round(rect.x), Round(rect.y), w, h};
        list_.Add(d);
        return;
    }
    d.kind = DrawList::Draw::Kind::CopyEx;
    d.dstF = {rect.x, rect.y, rect.w, rect.h};
    d.center = {pivot.x * rect.w, pivot.y * rect.h};
    d.degrees = degrees;
    d.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Whatever the angle, the picture stays within this circle about its pivot.
    const Vec2 p{rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h};
    const float r =
        std::hypot(std::max(pivot.x, 1 - pivot.x) * rect.w, std::max(pivot.y, 1 - pivot.y) * rect.h);
    const int x0 = static_cast<int>(std::floor(p.x - r)) - 1, y0 = static_cast<int>(std::floor(p.y - r)) - 1;
    d.dst = {x0, y0, static_cast<int>(std::ceil(p.x + r)) + 2 - x0,
             static_cast<int>(std::ceil(p.y + r)) + 2 - y0};
    list_.Add(d);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees, Vec2 pivot) {
    Draw(sprite, rect, tint, degrees, pivot, false);
}

void Renderer::DrawSpriteMirrored(const Sprite& sprite, const Rect& rect, Color tint, float degrees,
                                  Vec2 pivot) {
    Draw(sprite, rect, tint, degrees, pivot, true);
}

void Renderer::DrawSpriteFilled(const Sprite& sprite, const Rect& rect, Color tint, FillMethod method,
                                float amount, bool fillFromEnd) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount >= 1) return DrawSprite(sprite, rect, tint);
    if (sprite.empty() || amount <= 0 || Byte(tint.a) == 0 || rect.w <= 0 || rect.h <= 0 || Culled(rect))
        return;
    const int w = std::max(Round(rect.w), 1), h = std::max(Round(rect.h), 1);
    const Pick pick = SpriteTexture(sprite, w, h, tint);
    DrawList::Draw d = Prepare(pick, tint);
    const SDL_Rect whole = PixelRect(rect);

    if (method == FillMethod::Radial360) {
        // A fan of triangles from the centre, through every corner the sweep passes.
        std::vector<SDL_FPoint> rim{SquareEdge(0)};
        for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
            if (corner < amount) rim.push_back(SquareEdge(corner));
        rim.push_back(SquareEdge(amount));
        const Color c = pick.baked ? Color::White() : tint;
        const SDL_Color color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        auto vertex = [&](SDL_FPoint uv) {
            if (fillFromEnd) uv.x = 1 - uv.x;
            return SDL_Vertex{{whole.x + uv.x * whole.w, whole.y + uv.y * whole.h}, color, uv};
        };
        std::vector<SDL_Vertex> vertices;
        for (size_t i = 0; i + 1 < rim.size(); ++i) {
            vertices.push_back(vertex({0.5f, 0.5f}));
            vertices.push_back(vertex(rim[i]));
            vertices.push_back(vertex(rim[i + 1]));
        }
        // The vertices carry the tint.
        d.kind = DrawList::Draw::Kind::Geometry;
        d.color = {255, 255, 255, 255};
        d.blend = SDL_BLENDMODE_BLEND;
        d.core = {0, 0, 0, 0};
        d.dst = whole;
        d.vertexCount = static_cast<int>(vertices.size());
        d.firstVertex = list_.AddVertices(vertices.data(), d.vertexCount);
        list_.Add(d);
        return;
    }

    // The revealed part, in texture pixels (the texture may be a near size while the sprite animates) and on
    // screen.
    const int tw = pick.entry->width, th = pick.entry->height;
    SDL_Rect src{0, 0, tw, th};
    SDL_Rect dst = whole;
    if (method == FillMethod::Horizontal) {
        src.w = Round(tw * amount);
        dst.w = Round(whole.w * amount);
        if (fillFromEnd) src.x = tw - src.w, dst.x = whole.x + whole.w - dst.w;
    } else {
        src.h = Round(th * amount);
        dst.h = Round(whole.h * amount);
        if (!fillFromEnd) src.y = th - src.h, dst.y = whole.y + whole.h - dst.h;
    }
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    d.src = src, d.dst = dst;
    list_.Add(d);
}

void Renderer::FillRect(const Rect& rect, Color color) {
    const Uint32 packed = PackColor(color);
    if ((packed >> 24) == 0 || rect.w <= 0 || rect.h <= 0 || Culled(rect)) return;
    const SDL_Rect r = PixelRect(rect);
    if (r.w <= 0 || r.h <= 0) return;
    DrawList::Draw fill;
    fill.kind = DrawList::Draw::Kind::Fill;
    fill.dst = r;
    fill.clip = clip_;
    fill.color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if ((packed >> 24) == 0xff) {
        fill.blend = SDL_BLENDMODE_NONE;
    } else if (bakeTints_) {
        // The software renderer blends a plain colour several times slower than it blends a texture; a
        // dimming veil under a popup covers the whole screen. The texture is a band laid down the rectangle
        // again and again: a screen-sized one would hold megabytes of one colour.
        const int band = std::min(r.h, kFillBand);
        const TextureCache::Variant variant{r.w, band, 0, 0, packed};
        TextureCache::Entry* entry = sprites_.Find(kFillPicture, variant);
        if (!entry &&
            (makeEverySize_ || sprites_.OnMiss(kFillPicture, variant) == TextureCache::Miss::Make)) {
            SurfacePtr pixels = CreateSurface(r.w, band);
            SDL_FillRect(pixels.get(), nullptr, packed);
            entry = &sprites_.Insert(kFillPicture, variant, CreateTexture(sdl_, *pixels));
        }
        if (entry) {
            DrawList::Draw d = Prepare({entry, true}, color);
            for (int y = r.y; y < r.y + r.h; y += band) {
                const int h = std::min(band, r.y + r.h - y);
                d.src = {0, 0, r.w, h};
                d.dst = {r.x, y, r.w, h};
                list_.Add(d);
            }
            return;
        }
    }
    list_.Add(fill);
}

void Renderer::DrawText(std::string_view utf8, const TextStyle& style, const Rect& rect, Color color) {
    if (utf8.empty() || Byte(color.a) == 0 || style.pixelSize <= 0) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    const TextureCache::Variant variant{Round(style.pixelSize), style.wrap ? Round(rect.w) : 0,
                                        style.shrinkToFit ? Round(rect.w) : 0,
                                        style.shrinkToFit ? Round(rect.h) : 0};
    const Pick pick =
        Fetch(texts_, TextKey(utf8, style), variant, color, TextDistance, [&](const Color* bake) {
            ++stats_.textRasters;
            return Upload(layout_.Rasterise(layout_.Fit(utf8, style, {rect.w, rect.h}), style.align), bake);
        });

    // Drawn from a texture of another font size while the text animates.
    const float scale =
        static_cast<float>(variant.a) / static_cast<float>(std::max(pick.entry->variant.a, 1));
    const int w = std::max(Round(pick.entry->width * scale), 1),
              h = std::max(Round(pick.entry->height * scale), 1);
    const Vec2 f = AlignFractions(style.align);
    const SDL_Rect dst{Round(rect.x + (rect.w - w) * f.x), Round(rect.y + (rect.h - h) * f.y), w, h};
    if (Culled({static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(w),
                static_cast<float>(h)}))
        return;
    DrawList::Draw d = Prepare(pick, color);
    d.dst = dst;
    list_.Add(d);
}

Vec2 Renderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    if (utf8.empty()) return {};
    std::string key = TextKey(utf8, style);
    const int size = Round(style.pixelSize), width = style.wrap ? Round(maxWidth) : 0;
    key += '|' + std::to_string(size) + '|' + std::to_string(width);
    auto [it, fresh] = measured_.try_emplace(std::move(key));
    if (fresh)
        it->second =
            layout_.Layout(utf8, style.fontStyle, size, style.lineSpacing, static_cast<float>(width)).size;
    return it->second;
}

void Renderer::PushClip(const Rect& rect) {
    SDL_Rect r = PixelRect(rect);
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, Round(size_.x), Round(size_.y)} : clips_.back();
    SDL_Rect inner{0, 0, 0, 0};
    if (!SDL_IntersectRect(&r, &outer, &inner)) inner = {outer.x, outer.y, 0, 0};
    clips_.push_back(inner);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

bool Renderer::BeginGroup(float opacity) {
    // Only the software renderer gains: elsewhere a faded draw costs what any draw does.
    const Uint8 a = Byte(opacity);
    if (!bakeTints_ || !keepFrames_ || inGroup_ || a == 0 || a == 255) return false;
    list_.BeginGroup(a);
    inGroup_ = true;
    return true;
}

void Renderer::EndGroup() {
    if (!inGroup_) return;
    list_.EndGroup();
    inGroup_ = false;
}

void Renderer::ApplyClip() {
    // An empty clip is never handed to SDL (some back ends read it as "no clipping"); draws are dropped
    // instead.
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        clip_ = -1;
    } else {
        clip_ = list_.AddClip(clips_.back());
    }
}

}  // namespace tritile
