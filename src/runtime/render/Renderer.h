#pragma once
// The DrawTarget over an SDL_Renderer (a window's or an offscreen surface's). Every sprite and text is drawn
// from a texture made for its exact on-screen size, so a frame is plain one-to-one copies: the software
// renderer blits those quickly, while scaling every frame would cost several times as much. Textures are
// made on first use and kept while they are used; a new output size empties the caches. Draws are held back
// in a DrawList until the frame ends (or its pixels are read), which plays only what shows and what changed.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/render/DrawList.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/TextLayout.h"
#include "runtime/render/TextureCache.h"

namespace tritile {

class Renderer : public DrawTarget {
  public:
    // Counts since the renderer was made, for tests and benchmarks.
    struct Stats {
        std::int64_t spriteRasters = 0;   // sprite textures made
        std::int64_t textRasters = 0;     // text textures made
        std::int64_t scaledDraws = 0;     // draws of an animated picture from a texture of another size
        std::int64_t modulatedDraws = 0;  // software draws tinted while drawing (slow): animated tints
    };

    // `sdl` must outlive the renderer; the textures made here die with the renderer.
    Renderer(SDL_Renderer& sdl, FontLibrary& fonts);

    // Frame boundaries: BeginFrame picks up the output size (emptying the caches when it changed) and resets
    // clipping; EndFrame drops textures that are no longer used.
    void BeginFrame();
    void EndFrame();
    // Plays the draws held back so far (see DrawList) onto the SDL renderer: before its pixels are read.
    void Flush();

    Vec2 size() const override { return size_; }
    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0,
                    Vec2 pivot = {0.5f, 0.5f}) override;
    void DrawSpriteMirrored(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0,
                            Vec2 pivot = {0.5f, 0.5f}) override;
    void DrawSpriteFilled(const Sprite& sprite, const Rect& rect, Color tint, FillMethod method, float amount,
                          bool fillFromEnd) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view utf8, const TextStyle& style, const Rect& rect, Color color) override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    bool BeginGroup(float opacity) override;
    void EndGroup() override;

    // Screen pixels per native pixel of a nine-slice border: the interface's scale, so that corners keep
    // their designed size on every screen.
    // Changing it remakes the sprites.
    void SetBorderScale(float scale);
    float borderScale() const { return borderScale_; }
    // Fixed limits for the caches; without them the caches hold three screens' worth of pictures of the
    // output's size.
    void SetCacheLimits(int maxIdleFrames, std::size_t maxBytes);
    static constexpr int kIdleFrames = 600;
    static constexpr std::size_t kCachedScreens = 3;
    static constexpr std::size_t kCachedScreensApart = 1;  // with SetMakeEverySize
    // Rows of the texture a translucent rectangle is drawn from.
    static constexpr int kFillBand = 64;
    // Makes every size and tint at once, even while it animates: for runs that draw only the frames they
    // save, where consecutive frames are far apart in game time.
    // Such runs keep no frame either: every frame they draw differs from the last almost everywhere.
    void SetMakeEverySize(bool makeEverySize);
    void ClearCaches();

    const Stats& stats() const { return stats_; }
    const TextureCache& spriteCache() const { return sprites_; }
    const TextureCache& textCache() const { return texts_; }
    SDL_Renderer& sdl() { return sdl_; }

  private:
    // A texture to draw, and whether the tint is already in its pixels.
    struct Pick {
        TextureCache::Entry* entry;
        bool baked;
    };
    // A texture just made, with what the cache keeps about its pixels.
    struct Made {
        TexturePtr texture;
        bool opaque = false;
        SDL_Rect core{0, 0, 0, 0};
    };
    template <class Make>
    Pick Fetch(TextureCache& cache, const std::string& picture, TextureCache::Variant variant, Color tint,
               int (*distance)(const TextureCache::Variant&, const TextureCache::Variant&), Make&& make);
    Pick SpriteTexture(const Sprite& sprite, int width, int height, Color tint);
    void RasteriseSprite(const Sprite& sprite, SDL_Surface& into) const;
    // The pixels tinted when `tint` is given, and what the cache keeps about them.
    static Made Finish(SDL_Surface& pixels, const Color* tint);
    Made Upload(SurfacePtr pixels, const Color* tint);
    // A texture of that size with `paint` drawn into it (starting transparent).
    Made Paint(int width, int height, const Color* tint, const std::function<void(SDL_Surface&)>& paint);
    DrawList::Draw Prepare(const Pick& pick, Color tint);
    void Draw(const Sprite& sprite, const Rect& rect, Color tint, float degrees, Vec2 pivot, bool mirrored);
    bool Culled(const Rect& bounds) const;
    void ApplyClip();

    SDL_Renderer& sdl_;
    TextLayout layout_;
    TextureCache sprites_{1, 2};
    TextureCache texts_{2, 2};
    std::unordered_map<std::string, Vec2> measured_;
    std::vector<SDL_Rect> clips_;
    int clip_ = -1;  // the innermost clip's index in the draw list
    DrawList list_;
    Vec2 size_;
    float borderScale_ = 1;
    // The software renderer tints slowly while drawing but copies fast: settled tints go into the textures.
    bool bakeTints_ = false;
    bool makeEverySize_ = false;
    bool fixedLimits_ = false;
    bool inGroup_ = false;
    bool keepFrames_ =
        false;  // the renderer can draw into a texture: frames are kept and drawn where changed
    std::int64_t frame_ = 0;
    Stats stats_;
};

}  // namespace tritile
