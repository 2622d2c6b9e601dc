#include <gtest/gtest.h>

#include <algorithm>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/AnimationPlayer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Eight faces, three tiles of each, every tile free: the tray can be filled in any order.
struct OpenBoard : PlayTable {
    explicit OpenBoard(GameMode mode = GameMode::NORMAL) {
        StartLevel({IsolatedTiles(24)}, 8, mode);
        Settle();
        faces = FacesOfThrees();
    }
    Ticks Pick(int face) {
        TileObj* tile = Free(faces[face]);
        EXPECT_NE(tile, nullptr) << "no free tile of face " << face;
        return tile ? Tap(tile) : 0;
    }
    std::vector<int> Faces(std::initializer_list<int> picks) const {
        std::vector<int> out;
        for (int p : picks) out.push_back(faces[p]);
        return out;
    }
    std::vector<int> faces;
};

}  // namespace

TEST(Tray, InsertsBesideItsOwnFace) {
    OpenBoard b;
    b.Pick(0);
    b.Pick(1);
    b.Pick(0);
    EXPECT_EQ(b.TrayFaces(), b.Faces({0, 0, 1}));
    b.Advance(0.6f);
    for (int i = 0; i < 3; ++i) {
        const TileObj* tile = b.playing->tilesSelected[i];
        EXPECT_EQ(tile->gameObject()->position(), b.SlotPosition(i));
        EXPECT_EQ(tile->tileImage->sortingOrder, 20001 + i);
        EXPECT_TRUE(tile->TileOnBoxSelected);
        EXPECT_EQ(tile->gameObject()->parent(), b.playing->tileSelectedContainer.get());
    }
    EXPECT_EQ(b.playing->tileSelectCount, 3);
    EXPECT_EQ(b.playing->TotalTilesInGame(), 21);
}

TEST(Tray, AMatchLeavesTheRestInPlaceUntilTheTrayClosesUp) {
    OpenBoard b;
    for (int face : {0, 0, 1, 2}) b.Pick(face);
    b.Advance(0.5f);  // their removal steps find nothing to remove
    std::vector<TileObj*> matched{b.playing->tilesSelected[0], b.playing->tilesSelected[1]};
    const Ticks pick = b.Pick(0);
    matched.push_back(b.playing->tilesSelected[2]);
    EXPECT_EQ(b.TrayFaces(), b.Faces({0, 0, 0, 1, 2}));
    ASSERT_EQ(b.playing->tilesSameIDRemove.size(), 1u);
    EXPECT_EQ(b.playing->tilesSameIDRemove[0].tileObjs, matched);

    b.AdvanceTo(pick, 0.23f - PlayTable::kFrame);
    EXPECT_FALSE(matched[0]->IsScale);
    b.AdvanceTo(pick, 0.23f);
    EXPECT_TRUE(matched[0]->IsScale && matched[1]->IsScale && matched[2]->IsScale);
    EXPECT_TRUE(b.playing->tilesSameIDRemove.empty());
    b.AdvanceTo(pick, 0.4f);
    EXPECT_GT(matched[2]->gameObject()->localScale().x, 1.f);  // growing
    b.AdvanceTo(pick, 0.53f);
    EXPECT_LT(matched[2]->gameObject()->localScale().x, 1.f);  // shrinking

    b.AdvanceTo(pick, 0.63f - PlayTable::kFrame);
    EXPECT_EQ(b.TrayFaces(), b.Faces({0, 0, 0, 1, 2}));
    const float clock = b.game->timeLevel;
    EXPECT_EQ(b.playing->tilesSelected[3]->gameObject()->position(), b.SlotPosition(3));
    EXPECT_EQ(b.playing->tilesSelected[4]->gameObject()->position(), b.SlotPosition(4));
    b.AdvanceTo(pick, 0.63f);
    EXPECT_EQ(b.TrayFaces(), b.Faces({1, 2}));
    EXPECT_NEAR(b.game->timeLevel, clock - b.game->TIME_FIND_3_SAME_TILE, 0.03f);  // the triple's bonus
    EXPECT_EQ(b.playing->tileSelectCount, 2);
    for (const TileObj* t : matched) EXPECT_FALSE(t->gameObject()->activeSelf());  // back in the pool
    EXPECT_EQ(b.playing->tilesSelected[0]->tileImage->sortingOrder, 20000);
    b.Advance(0.5f);
    EXPECT_EQ(b.playing->tilesSelected[0]->gameObject()->position(), b.SlotPosition(0));
    EXPECT_EQ(b.playing->tilesSelected[1]->gameObject()->position(), b.SlotPosition(1));
}

TEST(Tray, AFullTrayLosesOrOffersASecondChance) {
    struct Case {
        GameMode mode;
        int picks;  // different faces; the last one fills the tray
        bool videoReady;
    };
    for (const Case& c : {Case{GameMode::NORMAL, 6, false}, Case{GameMode::DAILY, 5, false},
                          Case{GameMode::NORMAL, 6, true}, Case{GameMode::DAILY, 5, true}}) {
        OpenBoard b(c.mode);
        b.ads.SetRewardedReady(c.videoReady);
        for (int face = 0; face < c.picks - 1; ++face) b.Pick(face);
        EXPECT_FALSE(b.playing->IsGameOver);
        EXPECT_FALSE(b.playing->tilesSelected.front()->tileImage->color.r < 1);
        b.Pick(c.picks - 1);
        for (const TileObj* t : b.playing->tilesSelected) EXPECT_LT(t->tileImage->color.r, 1.f);
        if (c.videoReady) {
            EXPECT_FALSE(b.playing->IsGameOver);
            EXPECT_TRUE(b.game->IsPlayingAnimation);  // taps wait for the popup's outcome
            EXPECT_FALSE(b.game->isUpdate);
        } else {
            EXPECT_TRUE(b.playing->IsGameOver);
            EXPECT_FALSE(b.game->isUpdate);
        }
        b.Advance(1.2f - 2 * PlayTable::kFrame);
        EXPECT_TRUE(b.results.empty());
        b.Frame();
        EXPECT_EQ(b.results.size(), c.videoReady ? 0u : 1u);  // a loss, unless the offer decides
        EXPECT_EQ(b.game->IsGameOver, !c.videoReady);
        // Further taps change nothing; after a plain loss they are still heard.
        b.Pick(c.picks);
        EXPECT_EQ(b.playing->tilesSelected.size(), static_cast<std::size_t>(c.picks));
        EXPECT_EQ(b.heard.Count("touch"), c.picks + (c.videoReady ? 0 : 1));
    }
}

TEST(Tray, ASixthTileThatCompletesThreeDoesNotLose) {
    OpenBoard b;
    for (int face : {0, 1, 2, 3, 0}) b.Pick(face);
    b.Pick(0);
    EXPECT_FALSE(b.playing->IsGameOver);
    EXPECT_EQ(b.playing->tilesSameIDRemove.size(), 1u);
    b.Advance(0.7f);
    EXPECT_EQ(b.TrayFaces(), b.Faces({1, 2, 3}));
    b.Pick(4);
    b.Pick(5);
    EXPECT_FALSE(b.playing->IsGameOver);  // five live tiles: one more would lose
    b.Pick(6);
    EXPECT_TRUE(b.playing->IsGameOver);
}

TEST(Tray, QuickMatchesBuildACombo) {
    OpenBoard b;
    for (int face : {0, 1, 2}) {
        for (int i = 0; i < 3; ++i) b.Pick(face);
        EXPECT_EQ(b.playing->combo, face + 1);
        EXPECT_EQ(b.playing->tilesSameIDRemove.back().id, face + 1);
        EXPECT_EQ(b.playing->countTileClick, 0);
        b.Advance(0.7f);
    }
    for (int face : {3, 4, 3, 3}) b.Pick(face);  // four picks since the last match
    EXPECT_EQ(b.playing->combo, 1);
}

TEST(Tray, ClearingTheBoardWinsAfterTheLastRemovalStep) {
    PlayTable table;
    table.StartLevel({IsolatedTiles(3)}, 1);
    table.Settle();
    ASSERT_TRUE(table.game->isUpdate);
    const int face = table.FacesOfThrees()[0];
    table.Tap(table.Free(face));
    table.Advance(0.3f);
    table.Tap(table.Free(face));
    table.Advance(0.3f);
    const Ticks last = table.Tap(table.Free(face));
    EXPECT_EQ(table.playing->TotalTilesInGame(), 0);
    table.AdvanceTo(last, 0.23f - PlayTable::kFrame);
    EXPECT_TRUE(table.game->isUpdate);
    table.AdvanceTo(last, 0.23f);
    EXPECT_FALSE(table.game->isUpdate);  // the clock stops at the win
    table.AdvanceTo(last, 0.23f + 1.2f - PlayTable::kFrame);
    EXPECT_TRUE(table.results.empty());
    table.AdvanceTo(last, 0.23f + 1.2f);
    ASSERT_EQ(table.results.size(), 1u);
    EXPECT_FALSE(table.game->IsGameOver);
}

TEST(Tray, TheCameraRefitsOnceAfterThreeIdleSeconds) {
    OpenBoard b;
    const GridBound marker{-1, -1, -1, -1};
    auto untouched = [&] { return b.playing->gridBound.minX == -1 && b.playing->gridBound.maxY == -1; };
    // The end of the set-up fitted the whole board.
    EXPECT_FLOAT_EQ(b.playing->gridBound.minX, -2.3f);
    EXPECT_FLOAT_EQ(b.playing->gridBound.maxX, 0.33f * 15 - 2.3f);
    EXPECT_FLOAT_EQ(b.playing->gridBound.maxY, 0.33f * 18 + 3.36f);
    b.playing->gridBound = marker;
    b.Advance(4);
    EXPECT_TRUE(untouched());  // no idle refit before the first pick

    // A match takes three tiles off the board; the box shrinks to the tiles left.
    Ticks pick = 0;
    for (int i = 0; i < 3; ++i) pick = b.Pick(0);
    GridBound left{1e9f, -1e9f, 1e9f, -1e9f};
    for (const TileObj* t : b.playing->tilesOnLevel) {
        const Vec3 p = t->GetOriginPosition();
        left = {std::min(left.minX, p.x), std::max(left.maxX, p.x), std::min(left.minY, p.y),
                std::max(left.maxY, p.y)};
    }
    b.playing->gridBound = marker;
    b.AdvanceTo(pick, 3 - PlayTable::kFrame);
    EXPECT_TRUE(untouched());
    b.AdvanceTo(pick, 3);
    EXPECT_FLOAT_EQ(b.playing->gridBound.minX, left.minX);
    EXPECT_FLOAT_EQ(b.playing->gridBound.maxX, left.maxX);
    EXPECT_FLOAT_EQ(b.playing->gridBound.minY, left.minY);
    EXPECT_FLOAT_EQ(b.playing->gridBound.maxY, left.maxY);
    b.playing->gridBound = marker;
    b.Advance(5);
    EXPECT_TRUE(untouched());  // once per idle spell
    pick = b.Tap(b.playing->tilesCanClick.front());
    b.AdvanceTo(pick, 3);
    EXPECT_FALSE(untouched());
}

TEST(Tray, TapsPickTheHighestFreeTileAndShakeBlockedOnes) {
    // A tile of layer 3 half covers one of layer 2; a third lies apart.
    PlayTable table;
    table.StartLevel({{{4, 4}, {10, 10}}, {{4, 5}}}, 1);
    table.Settle();
    TileObj* lower = nullptr;
    TileObj* upper = nullptr;
    for (TileObj* t : table.playing->tilesOnLevel) {
        if (t->TablePositionValue()->Layer == 3)
            upper = t;
        else if (t->TablePositionValue()->X == 4)
            lower = t;
    }
    ASSERT_TRUE(lower && upper);
    const Vec3 uncovered = lower->GetOriginPosition() + Vec3{-0.25f, 0, 0};
    const Vec3 shared = lower->GetOriginPosition() + Vec3{0.2f, 0, 0};

    table.Tap(uncovered);  // only the blocked tile is there
    EXPECT_TRUE(table.playing->tilesSelected.empty());
    EXPECT_TRUE(lower->tileAnimation->IsPlaying("Wrong"));
    table.Tap(shared);  // both are: the higher layer wins
    ASSERT_EQ(table.playing->tilesSelected.size(), 1u);
    EXPECT_EQ(table.playing->tilesSelected[0], upper);
    EXPECT_TRUE(lower->CanClick());
    table.Advance(0.5f);
    table.Tap(upper->gameObject()->position());  // in the tray: no hit area, nothing happens
    EXPECT_EQ(table.playing->tilesSelected.size(), 1u);
    table.Tap(uncovered);
    EXPECT_EQ(table.playing->tilesSelected.size(), 2u);
}

TEST(Tray, TilesGoBackOnTheirAnchorsWhenTheScreenChanges) {
    OpenBoard b;
    b.Pick(0);
    b.Pick(1);
    // The new screen moved the anchors; the tiles stay where they were until told.
    for (auto& slot : b.playing->tilesPointSelect) slot->SetPosition(slot->position() + Vec3{0, -0.5f, 0});
    b.playing->OnScreenChangedUpdate();
    EXPECT_EQ(b.playing->tilesSelected[0]->gameObject()->position(), b.SlotPosition(0));
    EXPECT_EQ(b.playing->tilesSelected[1]->gameObject()->position(), b.SlotPosition(1));
}

TEST(Tray, ATrayLongerThanItsAnchorsStacksTheRestOnTheLast) {
    OpenBoard b;
    b.playing->tilesPointSelect.resize(3);
    for (int face : {0, 1, 2, 3}) b.Pick(face);
    b.Advance(0.6f);
    EXPECT_EQ(b.playing->tilesSelected[3]->gameObject()->position(), b.SlotPosition(2));
}

TEST(Tray, LeavingTilesNeitherDrawTheirFaceNorFillTheTray) {
    // Four faces, six tiles of each.
    PlayTable table;
    table.StartLevel({IsolatedTiles(24)}, 4);
    table.Settle();
    std::vector<int> faces = table.FacesOfThrees();
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    ASSERT_EQ(faces.size(), 4u);
    const int a = faces[0], b = faces[1], c = faces[2], d = faces[3];
    for (int face : {a, a, b, a}) table.Tap(table.Free(face));  // A A A B: the three A are leaving
    table.Tap(table.Free(a));  // not drawn to the leaving ones, and no match with them
    EXPECT_EQ(table.TrayFaces(), (std::vector<int>{a, a, a, b, a}));
    EXPECT_EQ(table.playing->tilesSameIDRemove.size(), 1u);
    table.Tap(table.Free(c));
    table.Tap(table.Free(d));
    EXPECT_FALSE(table.playing->IsGameOver);  // seven entries, four of them live
    table.Advance(0.7f);
    EXPECT_EQ(table.TrayFaces(), (std::vector<int>{b, a, c, d}));
}

TEST(Tray, PicksAndMatchesAreHeardAndTapsWaitWhileAPopupIsOpen) {
    OpenBoard b;
    b.popups->PopupOpen.push_back("pause");
    b.Pick(0);
    EXPECT_TRUE(b.playing->tilesSelected.empty());
    EXPECT_EQ(b.heard.Count("touch"), 0);
    b.popups->PopupOpen.clear();
    const Ticks first = b.Pick(0);
    b.Pick(0);
    b.Pick(0);
    EXPECT_EQ(b.heard.Count("touch"), 3);
    b.AdvanceTo(first, 0.23f - PlayTable::kFrame);
    EXPECT_EQ(b.heard.Count("completed"), 0);
    b.AdvanceTo(first, 0.23f);  // the first pick's removal step takes the match: one sound for the three
    EXPECT_EQ(b.heard.Count("completed"), 1);
}

TEST(Tray, TheSecondChanceIsHeardAndShownAfterTheTrayFills) {
    OpenBoard b;
    b.ads.SetRewardedReady(true);
    for (int face = 0; face < 5; ++face) b.Pick(face);
    const Ticks full = b.Pick(5);
    b.Pick(6);  // the offer holds every tap back, unheard
    EXPECT_EQ(b.heard.Count("touch"), 6);
    b.AdvanceTo(full, 1.2f - PlayTable::kFrame);
    EXPECT_EQ(b.heard.Count("chance"), 0);
    EXPECT_FALSE(b.popups->IsPopupOpen());
    b.AdvanceTo(full, 1.2f);
    EXPECT_EQ(b.heard.Count("chance"), 1);
    EXPECT_EQ(b.popups->LastPopupOpen(), "secondchance");
    EXPECT_EQ(b.playing->tilesSelected.size(), 6u);
}

TEST(Tray, AHintPickShowsItsOwnColoursAndLeavesLater) {
    OpenBoard b;
    std::vector<TileObj*> three;
    for (TileObj* t : b.playing->tilesOnLevel)
        if (t->GetID() == b.faces[0]) three.push_back(t);
    ASSERT_EQ(three.size(), 3u);
    three[0]->VisibleFadeObj(true);
    b.playing->SetSelectedTile(three[0], true);
    EXPECT_EQ(three[0]->tileImage->color, Color::White());
    EXPECT_EQ(b.heard.Count("touch"), 0);  // the booster makes its own sound
    const Ticks last = b.scene.time().now;
    b.playing->SetSelectedTile(three[1], true);
    b.playing->SetSelectedTile(three[2], true);
    b.AdvanceTo(last, 0.6f - PlayTable::kFrame);
    EXPECT_FALSE(three[0]->IsScale);
    b.AdvanceTo(last, 0.6f);
    EXPECT_TRUE(three[0]->IsScale);
}

TEST(Tray, TwoLastPicksCloseTogetherWinTheLevelOnce) {
    PlayTable table;
    table.StartLevel({IsolatedTiles(3)}, 1);
    table.Settle();
    const int face = table.FacesOfThrees()[0];
    for (int i = 0; i < 3; ++i) table.Tap(table.Free(face));  // each removal step finds the board empty
    table.Advance(3.f);
    EXPECT_EQ(table.results.size(), 1u);
}

TEST(Tray, WithoutItsPopupAFullTrayLosesEvenWithAVideoReady) {
    OpenBoard b;
    b.ads.SetRewardedReady(true);
    b.popups->popupInfos.clear();
    for (int face = 0; face < 6; ++face) b.Pick(face);
    EXPECT_TRUE(b.playing->IsGameOver);
    EXPECT_FALSE(b.game->IsPlayingAnimation);
    b.Advance(1.3f);
    EXPECT_EQ(b.results.size(), 1u);
}

TEST(Tray, ATripleLeavingAtTheRightEndIsNotCountedAsLive) {
    struct Case {
        GameMode mode;
        int waiting;  // different faces in the tray before the triple
    };
    for (const Case& c : {Case{GameMode::NORMAL, 3}, Case{GameMode::DAILY, 2}}) {
        OpenBoard b(c.mode);
        for (int face = 1; face <= c.waiting; ++face) b.Pick(face);
        for (int i = 0; i < 3; ++i) b.Pick(0);  // the triple leaves from the right end
        b.Pick(1);  // two quick picks beside their own faces: one live tile short of full
        b.Pick(2);
        EXPECT_FALSE(b.playing->IsGameOver) << static_cast<int>(c.mode);
        b.Pick(c.waiting + 1);  // the sixth live tile (the fifth in a daily level)
        EXPECT_TRUE(b.playing->IsGameOver) << static_cast<int>(c.mode);
    }
}

TEST(Tray, TheClockStandsFromALossUntilTheNextDealsTopLayerComesIn) {
    OpenBoard b;
    for (int face = 0; face < 6; ++face) b.Pick(face);
    ASSERT_TRUE(b.playing->IsGameOver);
    const float atLoss = b.game->timeLevel;
    b.Advance(1.3f);
    ASSERT_EQ(b.results.size(), 1u);
    EXPECT_FLOAT_EQ(b.game->timeLevel, atLoss);

    b.StartLevel({IsolatedTiles(3)}, 1);
    b.Advance(0.85f);  // the only layer is still waiting at the side
    EXPECT_FLOAT_EQ(b.game->timeLevel, atLoss);
    b.Settle();
    EXPECT_GT(b.game->timeLevel, atLoss);
}

TEST(Tray, ANewLevelCancelsWhatTheLastOneStillHadPending) {
    {
        OpenBoard b;  // a match waiting for its removal step
        for (int i = 0; i < 3; ++i) b.Pick(0);
        b.StartLevel({IsolatedTiles(3)}, 1);
        b.Settle();
        EXPECT_EQ(b.playing->TotalTilesInGame(), 3);
        EXPECT_TRUE(b.playing->tilesSameIDRemove.empty());
        for (const TileObj* t : b.playing->tilesOnLevel) {
            EXPECT_TRUE(t->gameObject()->activeSelf());
            EXPECT_FALSE(t->IsScale);
            EXPECT_EQ(t->gameObject()->localScale(), Vec3::One());
        }
    }
    {
        PlayTable table;  // a win waiting for its result
        table.StartLevel({IsolatedTiles(3)}, 1);
        table.Settle();
        const int face = table.FacesOfThrees()[0];
        for (int i = 0; i < 3; ++i) table.Tap(table.Free(face));
        table.Advance(0.5f);
        table.StartLevel({IsolatedTiles(3)}, 1);
        table.Advance(2);
        EXPECT_TRUE(table.results.empty());
    }
}

TEST(Tray, TheTrayClosingUpLeavesItsTilesOutOfTheClickableSet) {
    // Two side neighbours T and R, and seven tiles apart: three faces, one three of each.
    Cells cells = IsolatedTiles(7);
    cells.push_back({10, 4});
    cells.push_back({10, 6});
    PlayTable table;
    table.StartLevel({cells}, 3);
    table.Settle();
    TileObj* t = nullptr;
    TileObj* r = nullptr;
    for (TileObj* tile : table.playing->tilesOnLevel) {
        if (tile->TablePositionValue()->Y == 10) (tile->TablePositionValue()->X == 4 ? t : r) = tile;
    }
    ASSERT_TRUE(t && r);
    table.Tap(t);
    table.Tap(r);  // T, in the tray, still lists R beside it
    int other = -1;
    for (int face : table.FacesOfThrees())
        if (face != t->GetID() && face != r->GetID()) other = face;
    ASSERT_NE(other, -1);
    for (int i = 0; i < 3; ++i) table.Tap(table.Free(other));
    table.Advance(0.8f);  // the triple has gone and the tray closed up
    ASSERT_EQ(table.playing->tilesSelected, (std::vector<TileObj*>{t, r}));
    for (const TileObj* tile : {t, r}) {
        EXPECT_EQ(std::count(table.playing->tilesCanClick.begin(), table.playing->tilesCanClick.end(), tile),
                  0);
        EXPECT_FALSE(tile->CanClick());
        EXPECT_FALSE(tile->collider->enabled());
    }
}
