/*
 * Records a frame's draws in a list and plays them to an SDL renderer with as little painting as
 * it can. Cull walks the draws from the top down, cuts away what opaque pixels above hide and
 * leaves the rest in parts_, which PlayParts paints from the bottom up. For a kept frame,
 * FindChanges compares the list with the one before it, so that only changed rectangles of a
 * texture are painted again. Fading groups become layers of pixels that the CPU blends. Draws name
 * their clips and vertices by index, so those lists must stay in place until the draws are played.
 */
#include "runtime/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tritile {

namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Rounds down where plain division rounds towards zero: with b = 8, -1 gives -((1 + 7) / 8) = -1
// and not 0. b must be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

// Which squares of the screen opaque pixels already cover, drawn from the top down.
struct DrawList::Grid {
    std::vector<std::uint8_t>& cells;
    int width, height, columns, rows;
    // The last opaque rectangles, to the pixel: a tile right under another of its size lies inside the
    // upper one's squares only partly, but inside its rectangle whole.
    static constexpr std::size_t kRecent = 16;
    SDL_Rect recent[kRecent] = {};
    std::size_t recentCount = 0;

    bool InsideRecent(const SDL_Rect& r) const {
        for (std::size_t i = 0; i < std::min(recentCount, kRecent); ++i) {
            const SDL_Rect& o = recent[i];
            if (r.x >= o.x && r.y >= o.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h) return true;
        }
        return false;
    }

    // Rounds up: if squares were 16 wide, a screen of 100 would get (100 + 15) / 16 = 7 columns,
    // the last partly off screen. assign also wipes the marks of the last use.
    Grid(std::vector<std::uint8_t>& storage, int w, int h)
        : cells(storage),
          width(w),
          height(h),
          columns((w + kCell - 1) / kCell),
          rows((h + kCell - 1) / kCell) {
        cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    }
    SDL_Rect OnScreen(const SDL_Rect& r) const { return Intersect(r, {0, 0, width, height}); }

    // Whether nothing of `r` could show.
    bool Covered(const SDL_Rect& given) const {
        const SDL_Rect r = OnScreen(given);
        if (Empty(r) || InsideRecent(r)) return true;
        // Squares that `r` only touches are asked too, so in doubt the answer is "not covered":
        // that costs a needless draw but loses no pixel.
        const int x0 = r.x / kCell, x1 = (r.x + r.w - 1) / kCell;
        const int y0 = r.y / kCell, y1 = (r.y + r.h - 1) / kCell;
        for (int y = y0; y <= y1; ++y) {
            const std::uint8_t* row = &cells[static_cast<std::size_t>(y) * columns];
            for (int x = x0; x <= x1; ++x)
                if (!row[x]) return false;
        }
        return true;
    }
    // Rectangles that together hold every part of `r` that could show (none when nothing can): bands of
    // rows alike in what shows, each cut to it, so that a tile peeking out on two sides is two thin strips.
    void Uncovered(const SDL_Rect& given, std::vector<SDL_Rect>& out) const {
        out.clear();
        const SDL_Rect r = OnScreen(given);
        if (Empty(r) || InsideRecent(r)) return;
        const int x0 = r.x / kCell, x1 = (r.x + r.w - 1) / kCell;
        const int y0 = r.y / kCell, y1 = (r.y + r.h - 1) / kCell;
        // The outermost squares still showing in the open band, with -1 for no band, and the row
        // the band starts at.
        int bandFirst = -1, bandLast = -1, bandTop = 0;
        auto close = [&](int bottom) {
            if (bandFirst < 0) return;
            const SDL_Rect cellsBox{bandFirst * kCell, bandTop * kCell, (bandLast - bandFirst + 1) * kCell,
                                    (bottom - bandTop) * kCell};
            out.push_back(Intersect(r, cellsBox));
            bandFirst = -1;
        };
        for (int y = y0; y <= y1; ++y) {
            const std::uint8_t* row = &cells[static_cast<std::size_t>(y) * columns];
            // Only covered squares at the two ends are trimmed. One in the middle stays in the
            // band, which costs some hidden pixels but keeps each row in one piece.
            int first = x0;
            while (first <= x1 && row[first]) ++first;
            int last = x1;
            while (last >= first && row[last]) --last;
            if (first > x1) {
                close(y);
                continue;
            }
            // A band lasts while both its ends stay the same. If rows 0 and 1 show squares 0 to 5
            // and row 2 only 0 to 1, two rectangles come out: rows 0 to 1, and row 2.
            if (first != bandFirst || last != bandLast) {
                close(y);
                bandFirst = first, bandLast = last, bandTop = y;
            }
        }
        close(y1 + 1);
        if (out.size() > 4) {
            // A ragged edge: one box around it all costs less than many small draws.
            SDL_Rect box = out.front();
            for (const SDL_Rect& b : out) SDL_UnionRect(&box, &b, &box);
            out.assign(1, box);
        }
    }
    // Marks the squares `r` covers whole (a square cut by the screen's edge counts by its part on screen).
    void Cover(const SDL_Rect& given) {
        const SDL_Rect r = OnScreen(given);
        if (Empty(r)) return;
        recent[recentCount++ % kRecent] = r;
        // Near edges round up and far ones down, so only squares filled whole are marked. With
        // squares of 8, a rectangle from 5 up to 29 gives x0 = 12 / 8 = 1 and x1 = 29 / 8 - 1 = 2,
        // which is pixels 8 to 23. A narrow one may give x1 below x0 and marks nothing.
        const int x0 = FloorDiv(r.x + kCell - 1, kCell), y0 = FloorDiv(r.y + kCell - 1, kCell);
        const int x1 = r.x + r.w == width ? columns - 1 : FloorDiv(r.x + r.w, kCell) - 1;
        const int y1 = r.y + r.h == height ? rows - 1 : FloorDiv(r.y + r.h, kCell) - 1;
        for (int y = y0; y <= y1; ++y)
            if (x1 >= x0) std::fill_n(&cells[static_cast<std::size_t>(y) * columns + x0], x1 - x0 + 1, 1);
    }
};

// The index returned is what a draw holds as its clip, good until the list is played or cleared. A
// negative one means no clip.
int DrawList::AddClip(const SDL_Rect& clip) {
    clips_.push_back(clip);
    return static_cast<int>(clips_.size()) - 1;
}

// Copies the vertices to the end of the shared list and returns where they start. It is an index
// and not a pointer, as a later insert may move the list.
int DrawList::AddVertices(const SDL_Vertex* vertices, int count) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    return first;
}

// A group is only two markers in the list, its opacity carried in the color's alpha. Groups can't
// nest: the first GroupEnd closes the open one.
void DrawList::BeginGroup(std::uint8_t opacity) {
    Draw d;
    d.kind = Draw::Kind::GroupBegin;
    d.color = {255, 255, 255, opacity};
    draws_.push_back(d);
}

void DrawList::EndGroup() {
    Draw d;
    d.kind = Draw::Kind::GroupEnd;
    draws_.push_back(d);
}

bool DrawList::HasGroups() const {
    for (const Draw& d : draws_)
        if (d.kind == Draw::Kind::GroupBegin) return true;
    return false;
}

// Fades without extra textures: each draw between the markers takes on the group's opacity, and
// the markers go. Where draws of a group overlap, the lower one shows through the upper, unlike in
// a layer, which fades as one picture.
void DrawList::FadeGroupsByDraw() {
    std::vector<Draw> plain;
    plain.reserve(draws_.size());
    int opacity = 255;
    for (Draw d : draws_) {
        if (d.kind == Draw::Kind::GroupBegin || d.kind == Draw::Kind::GroupEnd) {
            opacity = d.kind == Draw::Kind::GroupBegin ? d.color.a : 255;
            continue;
        }
        if (opacity < 255) {
            const auto fade = [opacity](Uint8 a) { return static_cast<Uint8>((a * opacity + 127) / 255); };
            d.color.a = fade(d.color.a);
            if (d.blend == SDL_BLENDMODE_NONE) d.blend = SDL_BLENDMODE_BLEND;
            d.core = {0, 0, 0, 0};
            // SDL_RenderGeometry takes its alpha from the vertices and ignores the texture's
            // alpha, so the vertices themselves are faded, in place.
            for (int i = 0; d.kind == Draw::Kind::Geometry && i < d.vertexCount; ++i) {
                SDL_Color& c = vertices_[static_cast<std::size_t>(d.firstVertex + i)].color;
                c.a = fade(c.a);
            }
        }
        plain.push_back(d);
    }
    draws_.swap(plain);
}

void DrawList::Clear() {
    draws_.clear();
    clips_.clear();
    vertices_.clear();
}

SDL_Rect DrawList::Clipped(const Draw& d, const SDL_Rect& r) const {
    return d.clip >= 0 ? Intersect(r, clips_[static_cast<std::size_t>(d.clip)]) : r;
}

namespace {

// A copy one to one (or a fill) cut to `show`, a part of where it lands: the same pixels where it shows.
void CutTo(DrawList::Draw& d, const SDL_Rect& show) {
    if (d.kind == DrawList::Draw::Kind::Copy) {
        // An empty source stands for the whole texture. The source moves as far as the destination
        // does: with dst.x 100, show.x 110 and src.x 4 it becomes 14, which is right only without
        // scaling.
        const SDL_Rect src =
            d.src.w > 0 && d.src.h > 0 ? d.src : SDL_Rect{0, 0, d.textureWidth, d.textureHeight};
        d.src = {src.x + show.x - d.dst.x, src.y + show.y - d.dst.y, show.w, show.h};
    }
    d.dst = show;
}

}  // namespace

std::vector<DrawList::Draw> DrawList::Visible(int width, int height) {
    Cull(draws_.data(), draws_.size(), width, height, nullptr);
    return parts_;
}

// Walks from the last draw to the first, so that the grid already holds what lies over a draw when
// it is reached. `first` may point into the middle of draws_, at one group or at the draws over
// the groups; clips are looked up in clips_ all the same. The result replaces parts_.
void DrawList::Cull(const Draw* first, std::size_t count, int width, int height,
                    const std::vector<SDL_Rect>* only) {
    Grid grid(covered_, width, height);
    parts_.clear();
    for (std::size_t n = count; n-- > 0;) {
        const Draw& d = first[n];
        if (d.kind == Draw::Kind::GroupBegin || d.kind == Draw::Kind::GroupEnd) continue;
        if (d.kind == Draw::Kind::Clear) {
            if (!grid.Covered({0, 0, width, height})) parts_.push_back(d);
            grid.Cover({0, 0, width, height});
            continue;
        }
        // `dst` must enclose all that a turned copy or geometry paints too, since hiding and
        // changes are judged by it.
        const SDL_Rect bounds = Clipped(d, d.dst);
        // Outside the rectangles to draw, a draw only hides what is under it.
        bool wanted = !only;
        if (only)
            for (const SDL_Rect& r : *only) wanted = wanted || SDL_HasIntersection(&r, &bounds);
        const bool copy = d.kind == Draw::Kind::Copy;
        const SDL_Rect whole{0, 0, d.textureWidth, d.textureHeight};
        const SDL_Rect src = Empty(d.src) ? whole : d.src;
        const bool hasCore = copy && !Empty(d.core) && d.color.a == 255;
        if (hasCore && d.blend == SDL_BLENDMODE_BLEND && src.w == d.dst.w && src.h == d.dst.h) {
            // Unscaled: the opaque middle copied, the rim around it blended, each part only where it shows.
            const SDL_Rect core = Intersect(d.core, src);
            if (!Empty(core)) {
                // The rim is cut into four strips around the core. A source of 100 by 100 with a
                // core at 10, 10 of 80 by 80 gives the middle, two strips of 100 by 10 above and
                // below, and two of 10 by 80 at the sides. None overlap, so no pixel is blended
                // twice.
                const int left = core.x - src.x, top = core.y - src.y;
                const int right = src.x + src.w - core.x - core.w, bottom = src.y + src.h - core.y - core.h;
                const SDL_Rect pieces[5] = {{left, top, core.w, core.h},
                                            {0, 0, src.w, top},
                                            {0, top + core.h, src.w, bottom},
                                            {0, top, left, core.h},
                                            {left + core.w, top, right, core.h}};
                for (int i = 0; i < 5 && wanted; ++i) {
                    const SDL_Rect& p = pieces[i];
                    if (Empty(p)) continue;
                    const SDL_Rect at{d.dst.x + p.x, d.dst.y + p.y, p.w, p.h};
                    grid.Uncovered(Clipped(d, at), shows_);
                    for (const SDL_Rect& show : shows_) {
                        Draw part = d;
                        part.src = {src.x + p.x, src.y + p.y, p.w, p.h};
                        part.dst = at;
                        CutTo(part, show);
                        part.blend = i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                        part.core = {0, 0, 0, 0};
                        parts_.push_back(part);
                    }
                }
                // Marked only after the pieces are cut, or the draw would hide its own middle. An
                // unwanted draw gets here too.
                grid.Cover(Clipped(d, {d.dst.x + left, d.dst.y + top, core.w, core.h}));
                continue;
            }
        }
        if (wanted) {
            grid.Uncovered(bounds, shows_);
            if (shows_.empty()) continue;  // all hidden: it hides nothing more either
            // Only these can be cut exactly. A scaled or turned copy and geometry go in whole as
            // soon as some part of them shows.
            if (d.kind == Draw::Kind::Fill || (copy && src.w == d.dst.w && src.h == d.dst.h)) {
                for (const SDL_Rect& show : shows_) {
                    parts_.push_back(d);
                    CutTo(parts_.back(), show);
                }
            } else {
                parts_.push_back(d);
            }
        }
        // Without blending even clear pixels replace what is under them, so alpha is not asked.
        // Turned copies and geometry never cover, as they may leave parts of `dst` unpainted.
        const bool replaces = (d.kind == Draw::Kind::Fill || copy) && d.blend == SDL_BLENDMODE_NONE;
        if (replaces) {
            grid.Cover(bounds);
        } else if (hasCore && d.blend == SDL_BLENDMODE_BLEND && src.w > 0 && src.h > 0) {
            // Scaled: the middle's pixels land inside these edges, rounded inwards.
            const SDL_Rect core = Intersect(d.core, src);
            if (Empty(core)) continue;
            const double kx = static_cast<double>(d.dst.w) / src.w, ky = static_cast<double>(d.dst.h) / src.h;
            // With a source 100 wide drawn 150 wide, kx is 1.5, and a core from 10 to 90 gives x0
            // = 15 and x1 = 135 - 1 = 134. One pixel more inwards on each side then covers 16 to
            // 133.
            const int x0 = d.dst.x + static_cast<int>(std::ceil((core.x - src.x) * kx));
            const int y0 = d.dst.y + static_cast<int>(std::ceil((core.y - src.y) * ky));
            const int x1 = d.dst.x + static_cast<int>(std::floor((core.x + core.w - src.x) * kx)) - 1;
            const int y1 = d.dst.y + static_cast<int>(std::floor((core.y + core.h - src.y) * ky)) - 1;
            // One pixel more inwards: SDL's scaler may sample the rim's neighbour at the edge.
            if (x1 - x0 > 2 && y1 - y0 > 2)
                grid.Cover(Clipped(d, {x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1}));
        }
    }
    std::reverse(parts_.begin(), parts_.end());
}

namespace {

constexpr std::size_t kMostChanges = 12;  // rectangles; more are joined into one around them all

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

namespace {

// Whether two draws put the same pixels in the same places; a clip or vertices are given where they have
// them.
bool Alike(const DrawList::Draw& a, const SDL_Rect* clipA, const SDL_Vertex* va, const DrawList::Draw& b,
           const SDL_Rect* clipB, const SDL_Vertex* vb) {
    using Kind = DrawList::Draw::Kind;
    // The clip and firstVertex indexes are not compared by value, since like draws may have them
    // at different places in two lists. What they point at is compared instead.
    if (a.kind != b.kind || a.picture != b.picture || a.texture != b.texture || !SameRect(a.src, b.src) ||
        !SameRect(a.dst, b.dst) || a.blend != b.blend || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a || !SameRect(a.core, b.core))
        return false;
    if ((a.clip < 0) != (b.clip < 0)) return false;
    if (a.clip >= 0 && !SameRect(*clipA, *clipB)) return false;
    if (a.kind == Kind::CopyEx)
        return a.dstF.x == b.dstF.x && a.dstF.y == b.dstF.y && a.dstF.w == b.dstF.w && a.dstF.h == b.dstF.h &&
               a.degrees == b.degrees && a.center.x == b.center.x && a.center.y == b.center.y &&
               a.flip == b.flip;
    // The counts are compared first, or memcmp could read past the shorter run.
    if (a.kind == Kind::Geometry)
        return a.vertexCount == b.vertexCount &&
               std::memcmp(va, vb, sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) == 0;
    return true;
}

}  // namespace

bool DrawList::Same(std::size_t now, std::size_t before) const {
    const Draw& a = draws_[now];
    const Draw& b = before_[before];
    const auto clip = [](const std::vector<SDL_Rect>& clips, const Draw& d) {
        return d.clip >= 0 ? &clips[static_cast<std::size_t>(d.clip)] : nullptr;
    };
    const auto vertices = [](const std::vector<SDL_Vertex>& all, const Draw& d) {
        return d.kind == Draw::Kind::Geometry ? &all[static_cast<std::size_t>(d.firstVertex)] : nullptr;
    };
    return Alike(a, clip(clips_, a), vertices(vertices_, a), b, clip(clipsBefore_, b),
                 vertices(verticesBefore_, b));
}

// The clips are passed in because a draw of the last frame points into clipsBefore_ and not
// clips_.
SDL_Rect DrawList::Bounds(const Draw& d, const std::vector<SDL_Rect>& clips, int width, int height) const {
    const SDL_Rect screen{0, 0, width, height};
    if (d.kind == Draw::Kind::Clear) return screen;
    const SDL_Rect r = d.clip >= 0 ? Intersect(d.dst, clips[static_cast<std::size_t>(d.clip)]) : d.dst;
    return Intersect(r, screen);
}

void DrawList::AddChange(const SDL_Rect& given) {
    if (Empty(given)) return;
    SDL_Rect r = given;
    // Overlapping changes become one, so that nothing is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < dirty_.size(); ++i)
            if (SDL_HasIntersection(&dirty_[i], &r)) {
                // The grown rectangle may now touch ones already passed, so the search starts
                // over. With 0 to 10 and 20 to 30 in the list, 5 to 25 first becomes 0 to 25, then
                // 0 to 30, and one is left.
                SDL_UnionRect(&dirty_[i], &r, &r);
                dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    dirty_.push_back(r);
    if (dirty_.size() > kMostChanges) {
        SDL_Rect all = dirty_.front();
        for (const SDL_Rect& d : dirty_) SDL_UnionRect(&all, &d, &all);
        dirty_.assign(1, all);
    }
}

// Fills dirty_ and tells whether painting only there pays. A changed draw counts at its old place
// as well as its new one, since what lay under the old one must show again. An unchanged frame
// leaves dirty_ empty and gives true.
bool DrawList::FindChanges(int width, int height) {
    dirty_.clear();
    const std::size_t n = draws_.size(), m = before_.size();
    std::size_t first = 0;
    while (first < n && first < m && Same(first, first)) ++first;
    if (n == m) {
        // Draw by draw: a pixel outside every changed draw's old and new place meets the same draws.
        for (std::size_t i = first; i < n; ++i)
            if (!Same(i, i)) {
                AddChange(Bounds(draws_[i], clips_, width, height));
                AddChange(Bounds(before_[i], clipsBefore_, width, height));
            }
    } else {
        // Draws came or went: everything between the shared start and the shared end.
        std::size_t last = 0;
        while (last < n - first && last < m - first && Same(n - 1 - last, m - 1 - last)) ++last;
        for (std::size_t i = first; i < n - last; ++i) AddChange(Bounds(draws_[i], clips_, width, height));
        for (std::size_t i = first; i < m - last; ++i)
            AddChange(Bounds(before_[i], clipsBefore_, width, height));
    }
    // The limit is three tenths of the screen: on 1000 by 500 pixels the changes must add up to
    // less than 150000.
    long area = 0;
    for (const SDL_Rect& r : dirty_) area += static_cast<long>(r.w) * r.h;
    // Over a large part of the screen, drawing it all costs less than drawing each part on its own: a picture
    // under several changes (a turned one is turned afresh each time) would be drawn once for each.
    return area * 10 < static_cast<long>(width) * height * 3;
}

void DrawList::ForgetKept() {
    kept_.reset();
    before_.clear();
}

// Paints parts_ in order. With `inside`, all painting is held to that rectangle, so a draw that
// reaches into several changed rectangles is painted once for each.
void DrawList::PlayParts(SDL_Renderer& sdl, const SDL_Rect* inside) {
    // -2 stands for a clip not known, so that the next draw sets its own.
    int clip = -2;
    SDL_Rect clipRect{0, 0, 0, 0};
    for (const Draw& d : parts_) {
        if (inside) {
            // Only what lands inside the rectangle, clipped to it.
            const SDL_Rect own = d.clip >= 0 ? clips_[static_cast<std::size_t>(d.clip)] : *inside;
            const SDL_Rect limit = Intersect(own, *inside);
            if (Empty(limit) || (d.kind != Draw::Kind::Clear && !SDL_HasIntersection(&d.dst, &limit)))
                continue;
            if (d.kind == Draw::Kind::Clear) {
                // SDL_RenderClear ignores the clip and would wipe the unchanged rest of the
                // texture, so the rectangle is filled instead, after lifting a clip that might cut
                // it.
                SDL_RenderSetClipRect(&sdl, nullptr);
                clip = -2;
                SDL_SetRenderDrawBlendMode(&sdl, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(&sdl, d.color.r, d.color.g, d.color.b, 255);
                SDL_RenderFillRect(&sdl, inside);
                continue;
            }
            if (clip != d.clip || clip == -2 || !SameRect(clipRect, limit)) {
                clip = d.clip;
                clipRect = limit;
                SDL_RenderSetClipRect(&sdl, &clipRect);
            }
        } else if (d.kind != Draw::Kind::Clear && d.clip != clip) {
            clip = d.clip;
            SDL_RenderSetClipRect(&sdl, clip >= 0 ? &clips_[static_cast<std::size_t>(clip)] : nullptr);
        }
        const SDL_Rect* src = Empty(d.src) ? nullptr : &d.src;
        switch (d.kind) {
            case Draw::Kind::Clear:
                SDL_SetRenderDrawColor(&sdl, d.color.r, d.color.g, d.color.b, 255);
                SDL_RenderClear(&sdl);
                break;
            case Draw::Kind::Fill:
                SDL_SetRenderDrawBlendMode(&sdl, d.blend);
                SDL_SetRenderDrawColor(&sdl, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRect(&sdl, &d.dst);
                break;
            case Draw::Kind::Copy:
            case Draw::Kind::CopyEx:
            case Draw::Kind::Geometry:
                SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(d.texture, d.color.a);
                SDL_SetTextureBlendMode(d.texture, d.blend);
                if (d.kind == Draw::Kind::Copy)
                    SDL_RenderCopy(&sdl, d.texture, src, &d.dst);
                else if (d.kind == Draw::Kind::CopyEx)
                    SDL_RenderCopyExF(&sdl, d.texture, src, &d.dstF, d.degrees, &d.center, d.flip);
                else
                    SDL_RenderGeometry(&sdl, d.texture, &vertices_[static_cast<std::size_t>(d.firstVertex)],
                                       d.vertexCount, nullptr, 0);
                break;
            case Draw::Kind::GroupBegin:
            case Draw::Kind::GroupEnd:
                break;
        }
    }
    SDL_RenderSetClipRect(&sdl, nullptr);
}

// Brings kept_ up to date with draws_ and leaves it as the render target, so that its pixels can
// be read; the caller sets the target back. False means that the texture or the target could not
// be had and nothing was painted. before_ must describe what kept_ holds, so the caller swaps it
// in after success.
bool DrawList::PlayIntoKept(SDL_Renderer& sdl, int width, int height) {
    if (!(kept_ && keptWidth_ == width && keptHeight_ == height)) {
        // A new texture holds nothing of the last frame, so there is nothing to compare with. The
        // other two textures have the old size.
        before_.clear();
        scratch_.reset();
        composed_.reset();
        kept_.reset(
            SDL_CreateTexture(&sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        keptWidth_ = width, keptHeight_ = height;
    }
    if (!kept_ || SDL_SetRenderTarget(&sdl, kept_.get()) != 0) return false;
    const bool changesOnly = !before_.empty() && FindChanges(width, height);
    if (!changesOnly) dirty_.assign(1, SDL_Rect{0, 0, width, height});
    Cull(draws_.data(), draws_.size(), width, height, changesOnly ? &dirty_ : nullptr);
    if (changesOnly) {
        // Culled once, played once for each rectangle. With no changes the loop does nothing and
        // the texture stays as it was.
        for (const SDL_Rect& r : dirty_) PlayParts(sdl, &r);
    } else {
        PlayParts(sdl, nullptr);
    }
    return true;
}

// Playing uses the list up: each path that paints ends with Clear, and the next frame is recorded
// from nothing.
void DrawList::Play(SDL_Renderer& sdl, int width, int height, bool keepFrames) {
    if (draws_.empty()) return;
    // Only a whole frame (one that starts by clearing the screen) is kept.
    const bool keep = keepFrames && draws_.front().kind == Draw::Kind::Clear;
    if (HasGroups()) {
        if (keep) return PlayWithGroups(sdl, width, height);
        FadeGroupsByDraw();
    } else if (!layers_.empty()) {
        // The fade is over: its pictures go.
        layers_.clear();
        scratch_.reset();
        composed_.reset();
        // clear would keep the memory, while swapping with an empty vector frees it. The size of 0
        // also makes the next fade read the pixels afresh.
        std::vector<std::uint32_t>().swap(keptPixels_);
    }
    if (keep && PlayIntoKept(sdl, width, height)) {
        SDL_SetRenderTarget(&sdl, nullptr);
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(kept_.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(kept_.get(), 255);
        SDL_RenderCopy(&sdl, kept_.get(), nullptr, nullptr);
        // What was played becomes the frame to compare with, and its clips and vertices go along
        // because its draws point into them. Clear then empties the older lists swapped in.
        before_.swap(draws_);
        clipsBefore_.swap(clips_);
        verticesBefore_.swap(vertices_);
        Clear();
        return;
    }
    dirty_.assign(1, SDL_Rect{0, 0, width, height});
    Cull(draws_.data(), draws_.size(), width, height, nullptr);
    PlayParts(sdl, nullptr);
    // This frame did not go through kept_, so the next kept one must not be compared with it and
    // is drawn whole.
    before_.clear();
    Clear();
}

// Opacity is not compared, so a group that only fades keeps its pixels and is not painted again.
bool DrawList::LayerSame(const Layer& layer, std::size_t first, std::size_t count) const {
    if (layer.draws.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Draw& a = draws_[first + i];
        const Draw& b = layer.draws[i];
        const SDL_Rect* clipA = a.clip >= 0 ? &clips_[static_cast<std::size_t>(a.clip)] : nullptr;
        const SDL_Vertex* va =
            a.kind == Draw::Kind::Geometry ? &vertices_[static_cast<std::size_t>(a.firstVertex)] : nullptr;
        const SDL_Vertex* vb = b.kind == Draw::Kind::Geometry
                                   ? &layer.vertices[static_cast<std::size_t>(b.firstVertex)]
                                   : nullptr;
        if (!Alike(a, clipA, va, b, &layer.clips[i], vb)) return false;
    }
    return true;
}

void DrawList::DrawLayer(SDL_Renderer& sdl, Layer& layer, std::size_t first, std::size_t count, int width,
                         int height) {
    layer.draws.assign(draws_.begin() + static_cast<std::ptrdiff_t>(first),
                       draws_.begin() + static_cast<std::ptrdiff_t>(first + count));
    // One clip for each draw, at the draw's own position, because clips_ will not last past this
    // frame. The draw keeps its old index, but only the sign is used.
    layer.clips.assign(count, SDL_Rect{0, 0, 0, 0});
    layer.vertices.clear();
    SDL_Rect box{0, 0, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        Draw& d = layer.draws[i];
        if (d.clip >= 0) layer.clips[i] = clips_[static_cast<std::size_t>(d.clip)];
        if (d.kind == Draw::Kind::Geometry) {
            const auto* v = &vertices_[static_cast<std::size_t>(d.firstVertex)];
            // Points at the layer's own copy: runs of 6 and 3 vertices start at 0 and 6 there,
            // wherever they lay in vertices_.
            d.firstVertex = static_cast<int>(layer.vertices.size());
            layer.vertices.insert(layer.vertices.end(), v, v + d.vertexCount);
        }
        const SDL_Rect b = Bounds(draws_[first + i], clips_, width, height);
        if (!Empty(b)) SDL_UnionRect(&box, &b, &box);
        if (Empty(box)) box = b;
    }
    layer.box = box;
    layer.pixels.clear();
    if (Empty(box)) return;
    if (!scratch_)
        scratch_.reset(
            SDL_CreateTexture(&sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!scratch_ || SDL_SetRenderTarget(&sdl, scratch_.get()) != 0) {
        layer.box = {0, 0, 0, 0};
        return;
    }
    // Drawn over nothing, the pixels come out premultiplied by their opacity: ready to be laid over.
    SDL_RenderSetClipRect(&sdl, nullptr);
    // With blending off the fill puts clear pixels over what an earlier layer left in this shared
    // texture. Only the box needs it, as nothing outside is read.
    SDL_SetRenderDrawBlendMode(&sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(&sdl, &box);
    Cull(draws_.data() + first, count, width, height, nullptr);
    PlayParts(sdl, nullptr);
    layer.pixels.resize(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
    SDL_RenderReadPixels(&sdl, &box, SDL_PIXELFORMAT_ARGB8888, layer.pixels.data(), box.w * 4);
}

namespace {

// `row` = `row` * (1 - opacity * alpha) + `over` * opacity, for `count` opaque pixels under premultiplied
// ones.
void LayOver(std::uint32_t* row, const std::uint32_t* over, int count, std::uint8_t opacity) {
    // Stretches 0 to 255 onto 0 to 256, so that dividing by 256 can be a shift: 127 stays 127, 128
    // becomes 129 and 255 becomes 256.
    const int s = opacity + (opacity >> 7);  // 0 to 256
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16-bit lane; every product fits its lane.
    const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(static_cast<short>(s));
    const __m128i half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i out[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i pw = h ? _mm_unpackhi_epi8(p, zero) : _mm_unpacklo_epi8(p, zero);
            const __m128i cw = h ? _mm_unpackhi_epi8(c, zero) : _mm_unpacklo_epi8(c, zero);
            // Copies each pixel's alpha into all four of its lanes, so that one product scales
            // every channel.
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pw, 0xff), 0xff);
            const __m128i keep =
                _mm_sub_epi16(whole, _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, k), half), 8));
            out[h] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(cw, keep), 8),
                                   _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pw, k), half), 8));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                         _mm_or_si128(_mm_packus_epi16(out[0], out[1]), opaque));
    }
#endif
    // The last one to three pixels, or the whole row without SSE2, by the same arithmetic as
    // above.
    for (; i < count; ++i) {
        const std::uint32_t p = over[i], c = row[i];
        // An opaque pixel at opacity 128 has s = 129 and keep = 256 - (33023 >> 8) = 128, so 100
        // over 200 gives (25600 >> 8) + (13028 >> 8) = 100 + 50 = 150. Under a wholly clear pixel
        // keep is 256 and the row stays as it was.
        const std::uint32_t keep = 256 - (((p >> 24) * s + 128) >> 8);
        std::uint32_t out = 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t v =
                ((((c >> shift) & 255) * keep) >> 8) + ((((p >> shift) & 255) * s + 128) >> 8);
            out |= std::min(v, 255u) << shift;
        }
        row[i] = out;
    }
}

}  // namespace

// Plays a whole frame in four steps: the draws under the first group go into kept_, each group
// becomes a layer, the CPU lays the layers over the kept pixels, and the draws after the last
// group are painted on top. It needs at least one GroupBegin, which Play has checked, or the first
// search would run off the list.
void DrawList::PlayWithGroups(SDL_Renderer& sdl, int width, int height) {
    const std::size_t n = draws_.size();
    std::size_t baseEnd = 0;
    while (draws_[baseEnd].kind != Draw::Kind::GroupBegin) ++baseEnd;
    // The groups in order, the plain draws between them as groups at full opacity; then the draws over them.
    struct Segment {
        std::size_t first, count;
        std::uint8_t opacity;
    };
    // With [ and ] for the markers, Clear A [ B C ] D [ E ] F gives baseEnd = 2, the segments {3,
    // 2}, {6, 1} at 255 and {8, 1}, and overFirst = 10. D needs a layer because E must land over
    // it.
    std::vector<Segment> groups;
    std::size_t overFirst = n;
    for (std::size_t i = baseEnd; i < n;) {
        std::size_t j = i + 1;
        if (draws_[i].kind == Draw::Kind::GroupBegin) {
            while (j < n && draws_[j].kind != Draw::Kind::GroupEnd) ++j;
            groups.push_back({i + 1, j - i - 1, draws_[i].color.a});
            i = std::min(j + 1, n);
            continue;
        }
        while (j < n && draws_[j].kind != Draw::Kind::GroupBegin) ++j;
        if (j == n) {
            overFirst = i;
            break;
        }
        if (draws_[i].kind != Draw::Kind::GroupEnd) groups.push_back({i, j - i, 255});
        i = j;
    }

    // What is under the groups: the kept frame, drawn where it changed.
    std::vector<Draw> all;
    // draws_ holds only the base while PlayIntoKept runs, so a moving group or popup does not
    // count as a change to the kept frame.
    all.swap(draws_);
    draws_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(baseEnd));
    if (!PlayIntoKept(sdl, width, height)) {
        // FadeGroupsByDraw takes the markers out, so Play cannot come back here.
        draws_.swap(all);
        FadeGroupsByDraw();
        Play(sdl, width, height, false);
        return;
    }
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // With no changes the pixels read for an earlier frame still hold. The read must come before
    // the target is set back, as it takes them from kept_.
    if (!dirty_.empty() || keptPixels_.size() != pixels) {
        keptPixels_.resize(pixels);
        SDL_RenderReadPixels(&sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, keptPixels_.data(), width * 4);
    }
    // before_ gets the base alone, as that is what kept_ holds, and draws_ gets the whole frame
    // back. The clips and vertices are swapped only at the end, since the layers and the draws on
    // top still look things up in them.
    before_.swap(draws_);
    draws_.swap(all);

    // Layers are matched to groups by position, so a group added in front shifts the later ones,
    // which are then painted again unless they are alike.
    layers_.resize(groups.size());
    for (std::size_t k = 0; k < groups.size(); ++k) {
        Layer& layer = layers_[k];
        if (!LayerSame(layer, groups[k].first, groups[k].count))
            DrawLayer(sdl, layer, groups[k].first, groups[k].count, width, height);
        layer.opacity = groups[k].opacity;
    }

    SDL_SetRenderTarget(&sdl, nullptr);
    if (!composed_)
        composed_.reset(
            SDL_CreateTexture(&sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* locked = nullptr;
    int pitch = 0;
    // A locked streaming texture does not promise its old pixels, so every row is written before
    // the layers are laid on.
    if (composed_ && SDL_LockTexture(composed_.get(), nullptr, &locked, &pitch) == 0) {
        auto* bytes = static_cast<std::uint8_t*>(locked);
        for (int y = 0; y < height; ++y)
            std::memcpy(bytes + static_cast<std::ptrdiff_t>(y) * pitch,
                        &keptPixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                        static_cast<std::size_t>(width) * 4);
        // Later layers lie over earlier ones, so the order counts. Bounds cut each box to the
        // screen, which keeps the rows inside the texture.
        for (const Layer& layer : layers_) {
            if (layer.pixels.empty()) continue;
            for (int y = 0; y < layer.box.h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(
                                bytes + static_cast<std::ptrdiff_t>(layer.box.y + y) * pitch) +
                            layer.box.x;
                LayOver(row,
                        &layer.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(layer.box.w)],
                        layer.box.w, layer.opacity);
            }
        }
        SDL_UnlockTexture(composed_.get());
        SDL_SetTextureBlendMode(composed_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&sdl, composed_.get(), nullptr, nullptr);
    }

    // Popups and the banner, over it all.
    if (overFirst < n) {
        Cull(draws_.data() + overFirst, n - overFirst, width, height, nullptr);
        PlayParts(sdl, nullptr);
    }
    dirty_.assign(1, SDL_Rect{0, 0, width, height});
    clipsBefore_.swap(clips_);
    verticesBefore_.swap(vertices_);
    Clear();
}

}  // namespace tritile
