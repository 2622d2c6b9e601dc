#pragma once
// A frame's draws, held back until the frame is complete. On the software renderer the cost of a frame is the
// blending of every pixel of every picture, and most of a tile board is covered by the tiles above it. So,
// once every draw is known, the list walks them from the top down, keeping a map of the screen already
// covered by opaque pixels, and plays only what shows: a picture whose bounds are all covered is dropped, and
// an unscaled picture with an opaque middle (a tile) is played as that middle copied without blending and its
// blended rim around it, each part dropped when covered. What is played looks exactly as if everything were.
//
// Most of a frame is the frame before: the background and the board at rest. So the list keeps the last
// frame's picture in a screen-sized texture and its draws; the next frame compares its draws with those, and
// only the rectangles where a draw changed (where it was and where it is) are drawn again over the kept
// picture, which is then copied to the screen. A tile that moves, is picked or changes its face marks its old
// and new places; a change of screen size starts again from nothing.
//
// A group (a screen fading in or out) is drawn as one picture laid over what is under it with one opacity,
// rather than each of its draws faded on its own: the software renderer blends a faded picture several times
// slower than an unfaded one. Each group is drawn whole into a picture of its own, only when its draws
// changed, and the groups are laid over the kept frame pixel by pixel here; the draws after them (popups, the
// banner) are then drawn as usual.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/render/SdlPtr.h"

namespace tritile {

class DrawList {
  public:
    struct Draw {
        enum class Kind : std::uint8_t { Clear, Copy, CopyEx, Fill, Geometry, GroupBegin, GroupEnd };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        std::uint64_t picture = 0;  // tells textures apart across frames (an address may be reused)
        SDL_Rect src{0, 0, 0, 0};   // in the texture; empty: all of it
        SDL_Rect dst{0, 0, 0, 0};   // Copy and Fill: where it lands; CopyEx and Geometry: their bounds
        SDL_FRect dstF{0, 0, 0, 0};
        double degrees = 0;
        SDL_FPoint center{0, 0};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};  // a texture's colour and opacity, a fill's colour
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        int textureWidth = 0, textureHeight = 0;
        SDL_Rect core{0, 0, 0, 0};  // the texture's fully opaque middle, in its pixels; empty: none
        int clip = -1;              // index of the clipping rectangle, -1: none
        int firstVertex = 0, vertexCount = 0;
    };

    // Pixels per side of the squares the covered map is kept in.
    static constexpr int kCell = 4;

    void Add(const Draw& draw) { draws_.push_back(draw); }
    int AddClip(const SDL_Rect& clip);
    int AddVertices(const SDL_Vertex* vertices, int count);
    // The draws until EndGroup are one picture laid over the frame with this opacity (groups do not nest).
    void BeginGroup(std::uint8_t opacity);
    void EndGroup();
    bool empty() const { return draws_.empty(); }
    const std::vector<Draw>& draws() const { return draws_; }

    // The parts each draw is played as, in order, with the covered ones left out, on a target of that size.
    std::vector<Draw> Visible(int width, int height);
    // Plays the draws that show onto the renderer and empties the list; `keepFrames`: keep the picture and
    // draw only what changed since the last frame kept (a renderer that can draw into textures).
    void Play(SDL_Renderer& sdl, int width, int height, bool keepFrames = false);
    void Clear();
    // Forgets the kept frame: the next one is drawn whole.
    void ForgetKept();
    // Each group's draws faded one by one instead, for a renderer that cannot draw into textures.
    void FadeGroupsByDraw();

    // The rectangles the last Play drew (the whole screen when it drew everything).
    const std::vector<SDL_Rect>& drawnRects() const { return dirty_; }

  private:
    struct Grid;
    // A group's picture as it was last drawn: its draws (their clips and vertices copied), where it lies,
    // and its pixels there, premultiplied by their opacity.
    struct Layer {
        std::vector<Draw> draws;
        std::vector<SDL_Rect> clips;
        std::vector<SDL_Vertex> vertices;
        SDL_Rect box{0, 0, 0, 0};
        std::vector<std::uint32_t> pixels;
        std::uint8_t opacity = 255;
    };
    bool HasGroups() const;
    // Renders the draws into the kept texture where they changed; false when it cannot draw into it.
    bool PlayIntoKept(SDL_Renderer& sdl, int width, int height);
    void PlayWithGroups(SDL_Renderer& sdl, int width, int height);
    bool LayerSame(const Layer& layer, std::size_t first, std::size_t count) const;
    void DrawLayer(SDL_Renderer& sdl, Layer& layer, std::size_t first, std::size_t count, int width,
                   int height);
    SDL_Rect Clipped(const Draw& d, const SDL_Rect& r) const;
    // The parts to play into `parts_`; with `only`, just those that meet these rectangles.
    void Cull(const Draw* first, std::size_t count, int width, int height, const std::vector<SDL_Rect>* only);
    // Plays the culled parts, only inside `inside` when given.
    void PlayParts(SDL_Renderer& sdl, const SDL_Rect* inside);
    bool Same(std::size_t now, std::size_t before) const;
    SDL_Rect Bounds(const Draw& d, const std::vector<SDL_Rect>& clips, int width, int height) const;
    // Where this frame differs from the kept one; false when that is most of the screen.
    bool FindChanges(int width, int height);
    void AddChange(const SDL_Rect& r);

    // The last frame's draws, and its picture.
    std::vector<Draw> before_;
    std::vector<SDL_Rect> clipsBefore_;
    std::vector<SDL_Vertex> verticesBefore_;
    TexturePtr kept_;
    int keptWidth_ = 0, keptHeight_ = 0;
    std::vector<SDL_Rect> dirty_;

    std::vector<Draw> draws_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<std::uint8_t> covered_;
    std::vector<Draw> parts_;
    std::vector<SDL_Rect> shows_;

    std::vector<Layer> layers_;
    std::vector<std::uint32_t> keptPixels_;  // the kept frame's pixels while groups are laid over it
    TexturePtr scratch_;                     // where a group is drawn
    TexturePtr composed_;                    // the kept frame with the groups laid over it
};

}  // namespace tritile
