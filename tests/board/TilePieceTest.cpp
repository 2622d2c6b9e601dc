/*
 * Checks one tile piece through its life: how it is built, what its picture looks like, how it is
 * reset for reuse, how it follows an anchor, and how picking and undoing change its draw order and
 * hit area. Tests of behaviour make their own PlayTable and step its clock by hand, so what each
 * one sees depends on the frames it has run. Tests of pictures need no scene: they rasterise a
 * sprite at 100 by 100 and compare single pixels. Both kinds share the small helpers at the top.
 */
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "board/HighContrastPiece.h"
#include "board/TilePieceSprite.h"
#include "board/TilePieceTemplate.h"
#include "runtime/core/Physics2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/ui/AnimationPlayer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

TileData Face(int id, const char* name) {
    TileData face;
    face.tileID = id;
    face.tileName = name;
    return face;
}

// Unpacks a 32-bit pixel with alpha in the top byte, then red, green and blue, each scaled to
// 0..1: 0xffff0000 reads as opaque red. A surface with another channel order would give swapped
// colours. Nothing checks x and y, so they must lie inside the surface.
Color PixelAt(const SDL_Surface& s, int x, int y) {
    const Uint32 p = PixelRow(s, y)[x];
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

}  // namespace

TEST(TilePiece, TemplateBuildsOneDrawATileSizedHitAreaAndAShake) {
    PlayTable table;
    TileObj* tile = table.assets->RegisterTileObj();
    GameObject& piece = *tile->gameObject();

    std::vector<SpriteRenderer*> drawn;
    piece.GetComponentsInChildren(drawn);
    ASSERT_EQ(drawn.size(), 1u);  // the overlay is hidden: one draw per tile
    EXPECT_EQ(drawn[0], tile->tileImage.get());
    EXPECT_LT(tile->tileImage->size.x, TilePieceTemplate::kTileSize);  // neighbours show a seam
    EXPECT_FALSE(tile->fadeObj->activeSelf());
    EXPECT_EQ(piece.layer, 0);
    EXPECT_EQ(tile->collider->size, (Vec2{0.66f, 0.66f}));
    EXPECT_EQ(tile->collider->gameObject(), &piece);

    // The refusal shakes the picture side to side; the piece and its hit area stay put.
    piece.SetPosition({1, 2, 0});
    tile->SelectWrong();
    ASSERT_TRUE(tile->tileAnimation->IsPlaying("Wrong"));
    // The offset is back at zero when the shake ends, so the largest one is kept along the way, as
    // an absolute value because the picture swings both ways. The shake has to finish within these
    // 30 frames for the checks after the loop to hold.
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        table.Frame();
        widest = std::max(widest, std::abs(tile->tileImage->gameObject()->localPosition().x));
        EXPECT_EQ(piece.position(), (Vec3{1, 2, 0}));
    }
    EXPECT_GT(widest, 0.03f);
    EXPECT_FALSE(tile->tileAnimation->IsPlaying());
    EXPECT_EQ(tile->tileImage->gameObject()->localPosition().x, 0.f);
}

TEST(TilePiece, PictureHasAFaceAnEdgeBelowAndTheEmojiInTheMiddle) {
    const Sprite plain = TilePieceSprite(nullptr);
    const SurfacePtr blank = plain.Rasterise(100, 100);
    const Color face = PixelAt(*blank, 50, 45);
    EXPECT_EQ(face.a, 1.f);
    // The three channels sum to at most 3, so 2.7 means an average above 0.9.
    EXPECT_GT(face.r + face.g + face.b, 2.7f);  // light, so a grey tint leaves the emoji readable
    const Color edge = PixelAt(*blank, 50, 93);
    EXPECT_EQ(edge.a, 1.f);
    EXPECT_LT(edge.r + edge.g + edge.b, face.r + face.g + face.b - 0.5f);
    EXPECT_LT(PixelAt(*blank, 0, 0).a, 0.2f);  // rounded corners

    SurfacePtr red = CreateSurface(8, 8);
    // A null rectangle fills the whole surface. The next line moves the surface into the sprite,
    // so red is empty from there on.
    SDL_FillRect(red.get(), nullptr, PackColor(Color::Hex(0xff0000)));
    auto emoji = std::make_shared<const Sprite>(Sprite::FromSurface("emoji:red", std::move(red)));
    const Sprite withFace = TilePieceSprite(emoji);
    const Color middle = PixelAt(*withFace.Rasterise(100, 100), 50, 45);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    EXPECT_NE(withFace.key(), plain.key());
    EXPECT_EQ(TilePieceSprite(emoji).key(), withFace.key());  // one texture per face
}

TEST(TilePiece, FacesGetTheirPiecePictureOnceAndPlainOnesWithoutFonts) {
    TileDataContainer catalogue = TileDataContainer::WithGameFaces();
    Logger quiet([](LogLevel, std::string_view) {});
    catalogue.AttachSprites(nullptr, quiet);
    std::vector<const Sprite*> first;
    for (const TileData& face : catalogue.tileDatas) {
        EXPECT_EQ(face.tileImage, nullptr);
        ASSERT_NE(face.pieceImage, nullptr) << face.tileName;
        // Plain addresses are enough here: the second AttachSprites call must leave the same
        // sprite objects in place, not equal copies of them.
        first.push_back(face.pieceImage.get());
    }
    catalogue.AttachSprites(nullptr, quiet);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(catalogue.tileDatas[i].pieceImage.get(), first[i]);
}

TEST(TilePiece, AReusedPieceStartsOutOfSightAtItsFirstScaleUntintedAndNotPickable) {
    PlayTable table;
    TileObj* tile = table.assets->RegisterTileObj();
    tile->SetUp(0, Face(4, "carrot"), true);
    GameObject& piece = *tile->gameObject();
    EXPECT_EQ(piece.position(), TileObj::kOutOfSight);

    // Left in every state a level can leave it in: shrunk, tinted, in the tray, moving, gliding.
    piece.SetLocalScale({0, 0, 0});
    tile->isTileCanClick = true;
    tile->VisibleFadeObj(true);
    tile->IsCompleted = tile->IsScale = tile->IsPlayingAnimation = tile->TileOnBoxSelected = true;
    GameObject* anchor = table.scene.CreateObject("anchor");
    anchor->SetPosition({3, 3, 0});
    tile->Move(*anchor);
    // Two separate motions now pull at the piece, the follow started by Move and this tween. SetUp
    // has to stop both, and the ten frames run after it would show either one still at work.
    table.scene.tweener().Move(piece, {5, 5, 0}, 1);

    tile->SetUp(7, Face(9, "ice_cream"), true);
    EXPECT_EQ(piece.position(), TileObj::kOutOfSight);
    EXPECT_EQ(piece.localScale(), Vec3::One());
    EXPECT_EQ(tile->tileImage->color, Color::White());
    EXPECT_FALSE(tile->CanClick());
    EXPECT_FALSE(tile->IsCompleted || tile->IsScale || tile->IsPlayingAnimation || tile->TileOnBoxSelected);
    EXPECT_FALSE(tile->isUpdate);
    // The name joins the first SetUp argument, the face id and the face name in capitals.
    EXPECT_EQ(piece.name, "7_9_ICE_CREAM");
    EXPECT_EQ(tile->GetID(), 9);
    table.Frames(10);
    EXPECT_EQ(piece.position(), TileObj::kOutOfSight);  // neither the glide nor the follow carried on

    piece.SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(tile->TileSize(), 0.5f);
}

TEST(TilePiece, FollowMotionSnapsWithinPointFourOverTheRatio) {
    struct Case {
        float ratio;
        float start;  // distance to the anchor
        bool snapsAtOnce;
    };
    // The snap distance is 0.4 divided by the ratio: 0.4 at ratio 1 and 0.2 at ratio 2. A start at
    // 0.39 therefore snaps at once in the first case but not in the second, while 0.19 is close
    // enough even at ratio 2.
    for (const Case& c :
         {Case{1, 0.39f, true}, Case{2, 0.39f, false}, Case{2, 0.19f, true}, Case{1, 3, false}}) {
        PlayTable table;
        TileObj* tile = table.assets->RegisterTileObj();
        GameObject& piece = *tile->gameObject();
        GameObject* anchor = table.scene.CreateObject("anchor");
        anchor->SetPosition({0, 0, 0});
        piece.SetPosition({c.start, 0, 0});
        int arrivals = 0;
        tile->Move(*anchor, c.ratio, [&] { ++arrivals; });
        table.Frame();
        EXPECT_EQ(!tile->isUpdate, c.snapsAtOnce) << c.ratio << " from " << c.start;
        int frames = 1;
        float before = 0;
        // The cap of 300 frames turns a piece that never arrives into a failed check instead of an
        // endless loop.
        while (tile->isUpdate && frames < 300) {
            // Taken before the frame runs, so after the loop it holds the x from which the final
            // snap was made. The anchor keeps x at 0 and sinks only slightly, which makes x nearly
            // the whole distance.
            before = piece.position().x;
            anchor->SetPosition({0, -0.001f * static_cast<float>(frames), 0});  // the tray may move
            table.Frame();
            ++frames;
        }
        EXPECT_EQ(piece.position(), anchor->position());
        EXPECT_EQ(arrivals, 1);
        if (!c.snapsAtOnce) {
            // At ratio 2 the bound is 0.19: a piece that crept nearer than that without snapping
            // would fail.
            EXPECT_GT(before, 0.4f / c.ratio - 0.01f);  // it kept moving until close enough
        }
        table.Frames(3);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST(TilePiece, TrayPiecesHaveNoHitAreaAndAnUndoneOneDrawsAboveAllUntilItLands) {
    PlayTable table;
    TileObj* tile = table.assets->RegisterTileObj();
    GridPosition place;
    place.position = {1, 4, 0};
    place.sorting = 1300;
    place.Layer = 2;
    tile->_tp = &place;
    tile->gameObject()->SetPosition(place.position);

    // The first argument is the slot, added to a base of 20000 for the tray, hence 20003. The undo
    // below passes slot 0 and gets 30000, above the tray range.
    tile->SetSelected(3, false);
    EXPECT_EQ(tile->tileImage->sortingOrder, 20003);
    EXPECT_FALSE(tile->collider->enabled());
    // The piece has not moved from its place yet, so the empty result comes from the disabled
    // collider and not from its position.
    EXPECT_TRUE(table.scene.physics().OverlapPointAll({1, 4}).empty());
    EXPECT_TRUE(tile->IsCompleted);
    EXPECT_FALSE(tile->CanClick());

    tile->gameObject()->SetPosition({0, 1, 0});  // in the tray
    tile->SetSelected(0, true);
    EXPECT_EQ(tile->tileImage->sortingOrder, 30000);
    EXPECT_TRUE(tile->collider->enabled());
    EXPECT_TRUE(tile->CanClick());
    EXPECT_FALSE(tile->IsCompleted);
    // The way back takes more than 0.1 s and is over by 0.2 s, so the two steps look at the order
    // once in flight and once after landing, when it returns to the 1300 of the place.
    table.Advance(0.1f);
    EXPECT_EQ(tile->tileImage->sortingOrder, 30000);
    table.Advance(0.1f);
    EXPECT_EQ(tile->gameObject()->position(), place.position);
    EXPECT_EQ(tile->tileImage->sortingOrder, 1300);
}

TEST(TilePiece, ATileTappedOnItsWayInGoesStraightToTheTrayWithoutAHitArea) {
    // Layer 2 jumps to the side at 0.8 s and glides onto the board from 0.9 s to 1.3 s.
    for (float tapAt : {0.85f, 1.1f}) {
        PlayTable table;
        table.StartLevel({IsolatedTiles(3)}, 1);
        table.Advance(tapAt);
        TileObj* tile = table.playing->tilesOnLevel.front();
        // Without this the tile could already be home, and the test would no longer cover a tap
        // during the entrance. At 0.85 s it waits at the side, at 1.1 s it is halfway through the
        // glide.
        ASSERT_NE(tile->gameObject()->position(), tile->GetOriginPosition()) << tapAt;
        table.Tap(tile);
        ASSERT_EQ(table.playing->tilesSelected, (std::vector<TileObj*>{tile})) << tapAt;
        float gap = Distance(tile->gameObject()->position(), table.SlotPosition(0));
        for (int i = 0; i < 60; ++i) {
            table.Frame();
            const float now = Distance(tile->gameObject()->position(), table.SlotPosition(0));
            EXPECT_LE(now, gap + 1e-4f) << tapAt << " frame " << i;  // never back towards its place
            // The bound tightens to the latest distance every frame, so a single step away from
            // the slot fails even if the tile still arrives in the end.
            gap = now;
        }
        EXPECT_EQ(tile->gameObject()->position(), table.SlotPosition(0)) << tapAt;
        EXPECT_FALSE(tile->collider->enabled()) << tapAt;
        table.Tap(tile);  // nothing there to answer
        EXPECT_FALSE(tile->tileAnimation->IsPlaying("Wrong")) << tapAt;
    }
}

TEST(TilePiece, EveryHighContrastGroupHasItsOwnOutline) {
    // The shapes alone, without faces: every pair of groups differs in many pixels of the face.
    std::vector<SurfacePtr> shapes;
    for (int group = 0; group < HighContrastLook::kGroups; ++group)
        shapes.push_back(HighContrastPieceSprite(nullptr, group).Rasterise(100, 100));
    // Starting b after a visits each pair once and never compares a shape with itself.
    for (int a = 0; a < HighContrastLook::kGroups; ++a)
        for (int b = a + 1; b < HighContrastLook::kGroups; ++b) {
            int differ = 0;
            for (int y = 10; y < 85; ++y)
                for (int x = 10; x < 90; ++x) {
                    const Color p = PixelAt(*shapes[static_cast<std::size_t>(a)], x, y);
                    const Color q = PixelAt(*shapes[static_cast<std::size_t>(b)], x, y);
                    // The comparison adds 1 or 0. Brightness sums run from 0 to 3, so 0.75 is a
                    // clear change of a quarter per channel on average. The window holds 75 by 80,
                    // or 6000, pixels, and more than 150 of them, 2.5 percent, must differ.
                    differ += std::abs((p.r + p.g + p.b) - (q.r + q.g + q.b)) > 0.75f;
                }
            EXPECT_GT(differ, 150) << a << " and " << b;
        }
}
