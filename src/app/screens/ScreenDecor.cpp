/*
 * Draws emoji tiles from two constant tables, one scattered over a screen and one fanned above the
 * game's name. Both builders get their sprites from TilePicture, which falls back to a blank
 * piece, and DecorFaces reads the same tables, so a face added to either is reported without
 * further edits.
 */
#include "app/screens/ScreenDecor.h"

#include <string>

#include "app/screens/LayoutKit.h"
#include "board/TilePieceSprite.h"
#include "runtime/core/Scene.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlError.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace tritile {

namespace {

// The anchor is a fraction of the screen, so tiles keep to the edges at other aspect ratios; size
// is both width and height.
struct Drifter {
    const char* face;
    Vec2 anchor;
    float size, rotation, opacity;
};

// Placed by the edges, clear of the buttons in the middle column.
constexpr Drifter kDrifters[] = {
    {"\U0001F34E", {0.1f, 0.8f}, 150, -14, 0.55f}, {"\U0001F48E", {0.9f, 0.86f}, 130, 12, 0.5f},
    {"\u2B50", {0.12f, 0.56f}, 120, 9, 0.45f},     {"\U0001F33B", {0.93f, 0.63f}, 160, -10, 0.5f},
    {"\U0001F422", {0.05f, 0.3f}, 140, 16, 0.45f}, {"\U0001F680", {0.94f, 0.36f}, 120, -18, 0.45f},
    {"\U0001F369", {0.14f, 0.08f}, 170, -6, 0.5f}, {"\U0001F340", {0.86f, 0.1f}, 150, 8, 0.5f},
};

// `at` is an offset from the logo's centre.
struct Fanned {
    const char* face;
    Vec2 at;
    float rotation;
};

constexpr Fanned kLogoTiles[] = {
    {"\U0001F347", {-150, 120}, 14}, {"\U0001F34B", {150, 120}, -14}, {"\U0001F353", {0, 150}, 0}};

}  // namespace

// The emoji stays null both when the scene has no FontLibrary and when drawing throws. Nothing is
// cached here: two calls with one face build two sprites.
std::shared_ptr<const Sprite> TilePicture(Scene& scene, std::string_view face) {
    std::shared_ptr<const Sprite> emoji;
    if (FontLibrary* fonts = scene.Service<FontLibrary>()) {
        try {
            emoji = Share(EmojiSprite(*fonts, face));
        } catch (const SdlError&) {
            // No emoji font here: the piece goes blank, as the board's do.
        }
    }
    return Share(TilePieceSprite(emoji));
}

void BuildBackdrop(Scene& scene, GameObject& screen) {
    for (const Drifter& d : kDrifters) {
        GameObject* tile = Node(screen, "Drifting Tile", d.anchor, {d.size, d.size});
        tile->SetLocalRotation(d.rotation);
        AddImage(*tile, TilePicture(scene, d.face))->color = Color::White().WithAlpha(d.opacity);
    }
}

GameObject* BuildLogo(Scene& scene, GameObject& parent, Vec2 anchor) {
    GameObject* logo = Node(parent, "Logo", anchor, {820, 520});
    for (const Fanned& f : kLogoTiles) {
        GameObject* tile = Node(*logo, "Logo Tile", {0.5f, 0.5f}, {210, 210}, f.at);
        tile->SetLocalRotation(f.rotation);
        AddImage(*tile, TilePicture(scene, f.face));
    }
    // The title's centre is 120 below the logo's, while the tiles sit 120 to 150 above it.
    AddShadowedLabel(*logo, "Title", {800, 280}, {0, -120}, "Tritile", 190, Color::White(),
                     palette::kDeepTeal.WithAlpha(0.55f), 10);
    return logo;
}

// The views point at string literals, so they stay valid for the whole run. Repeated faces are not
// filtered out.
std::vector<std::string_view> DecorFaces() {
    std::vector<std::string_view> faces;
    for (const Drifter& d : kDrifters) faces.push_back(d.face);
    for (const Fanned& f : kLogoTiles) faces.push_back(f.face);
    return faces;
}

}  // namespace tritile
