#include <gtest/gtest.h>

#include <memory>

#include "LayoutText.h"
#include "board/PlayingManager.h"
#include "board/TileImageData.h"
#include "board/TileLock.h"
#include "board/TileObj.h"
#include "runtime/core/Scene.h"
#include "runtime/render/SpriteRenderer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A board dealt with bare pieces: each place gets a tile with a face image and a hit area, then every tile
// looks around and evaluates its lock, as the level setup does.
struct Board {
    Scene scene;
    BoardGraph graph;
    std::vector<TileObj*> tiles;  // in place order
    PlayingManager* playing;

    explicit Board(const std::vector<Cells>& layers) {
        playing = scene.CreateObject("PlayingManager")->AddComponent<PlayingManager>();
        auto* images = scene.CreateObject("TileImageData")->AddComponent<TileImageData>();
        graph = images->GetGridPositions(LayoutText(layers));
        for (GridPosition& place : graph) {
            GameObject* o = scene.CreateObject("tile");
            auto* tile = o->AddComponent<TileObj>();
            tile->tileImage = o->AddComponent<SpriteRenderer>();
            tile->collider = o->AddComponent<BoxCollider2D>();
            tile->collider->SetEnabled(false);
            tile->_tp = &place;
            place.TileObj = tile;
            tiles.push_back(tile);
        }
        for (TileObj* t : tiles) t->GetAround();
        for (TileObj* t : tiles) t->TileCanClick();
    }
    // A pick takes the tile off the board; an undo brings it back.
    void Pick(int i) {
        tiles[i]->IsCompleted = true;
        tiles[i]->UpdateNeighboursLocks(false);
    }
    void Undo(int i) {
        tiles[i]->IsCompleted = false;
        tiles[i]->UpdateNeighboursLocks(true);
    }
    bool Grey(int i) const { return tiles[i]->tileImage->color.r < 1; }
};

}  // namespace

TEST(TileLocks, ATileUnderAnotherIsBlockedUntilItIsUncovered) {
    Board b({{{4, 4}}, {{4, 5}}});  // tile 1 lies half on tile 0
    EXPECT_FALSE(b.tiles[0]->CanClick());
    EXPECT_TRUE(b.Grey(0));
    EXPECT_TRUE(b.tiles[1]->CanClick());
    EXPECT_FALSE(b.Grey(1));
    b.Pick(1);
    EXPECT_TRUE(b.tiles[0]->CanClick());
    EXPECT_FALSE(b.Grey(0));
    EXPECT_FALSE(b.tiles[1]->CanClick());  // in the tray
    b.Undo(1);
    EXPECT_FALSE(b.tiles[0]->CanClick());
    EXPECT_TRUE(b.Grey(0));
    EXPECT_TRUE(b.tiles[1]->CanClick());
}

TEST(TileLocks, ATileWithBothSidesTakenIsFreedByEitherNeighbour) {
    for (int picked : {0, 2}) {
        Board b({{{4, 2}, {4, 4}, {4, 6}}});
        EXPECT_TRUE(b.tiles[0]->CanClick());
        EXPECT_FALSE(b.tiles[1]->CanClick());
        EXPECT_TRUE(b.tiles[2]->CanClick());
        b.Pick(picked);
        EXPECT_TRUE(b.tiles[1]->CanClick()) << "picked " << picked;
    }
}

TEST(TileLocks, BlockedTilesKeepTheirHitAreaAndAreListedOnceWhenFree) {
    Board b({{{4, 2}, {4, 4}, {4, 6}}});
    for (TileObj* t : b.tiles) EXPECT_TRUE(t->collider->enabled());
    EXPECT_EQ(b.playing->tilesCanClick, (std::vector<TileObj*>{b.tiles[0], b.tiles[2]}));
    b.Pick(0);
    b.Undo(0);
    b.tiles[2]->TileCanClick();
    // Found free again, listed once; the clickable set is not pruned when a tile is blocked again.
    EXPECT_EQ(b.playing->tilesCanClick, (std::vector<TileObj*>{b.tiles[0], b.tiles[2], b.tiles[1]}));
}

TEST(TileLocks, APlaceWithoutATileIsReportedAndPlayGoesOn) {
    Board b({{{4, 2}, {4, 4}}});
    LogCapture lines;
    b.scene.log().SetSink(lines.AsSink());
    b.graph[0].TileObj = nullptr;
    b.tiles[1]->GetAround();
    EXPECT_EQ(lines.Count("a neighbouring place holds no tile"), 1);
    EXPECT_EQ(b.tiles[1]->Left.size(), 1u);  // the failed list keeps its old content
}

TEST(TileLocks, WhatAPickWouldFreeIsWhatItFrees) {
    // A row of three, a tile over the middle one and the right one, and one over the middle alone.
    const std::vector<Cells> layers = {{{4, 2}, {4, 4}, {4, 6}}, {{4, 5}}, {{3, 5}}};
    const std::size_t count = Board(layers).tiles.size();
    for (std::size_t picked = 0; picked < count; ++picked) {
        for (std::size_t other = 0; other < count; ++other) {
            if (other == picked) continue;
            Board b(layers);
            const bool predicted = TileLock::IsFree(*b.tiles[other], b.tiles[picked]);
            b.Pick(static_cast<int>(picked));
            b.tiles[other]->TileCanClick();
            EXPECT_EQ(predicted, b.tiles[other]->CanClick()) << "pick " << picked << ", tile " << other;
        }
    }
}
