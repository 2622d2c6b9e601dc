#include "board/PlayingManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "board/BoardCamera.h"
#include "board/BoosterButtons.h"
#include "board/GridPosition.h"
#include "board/HighContrastPiece.h"
#include "board/MatchFeedback.h"
#include "board/ParseLayout.h"
#include "board/PlayTrace.h"
#include "board/Printable.h"
#include "board/TileImageData.h"
#include "board/TileObj.h"
#include "board/TilePool.h"
#include "board/TutorialGuide.h"
#include "common/ConstValue.h"
#include "common/MyExtensions.h"
#include "runtime/core/Camera.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/render/FontLibrary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

constexpr std::uint32_t kTileLayerMask = 1u;  // hit areas of layer 0

}  // namespace

TutorialGuide* PlayingManager::Guide() const {
    return RegisteredInterface<TutorialGuide>(scene());
}

BoardHub* PlayingManager::Game() const {
    // Looked up by registration only: a scene without the hub (the lock tests) plays on without warnings.
    return RegisteredInterface<BoardHub>(scene());
}

void PlayingManager::PlaySound(const std::string& name) const {
    if (SoundManager::Exists(scene())) SoundManager::Instance(scene())->SoundPlayOneShot(name);
}

double PlayingManager::Now() const {
    return ToSeconds(time().now);
}

void PlayingManager::Awake() {
    SingletonComponent<PlayingManager>::Awake();
    if (tileDataContainer.tileDatas.empty()) tileDataContainer = TileDataContainer::WithGameFaces();
}

void PlayingManager::Start() {
    // The screen-change notifier's OnScreenChangedUpdate subscription goes here once that notifier exists.
    if (BoardHub* game = Game()) {
        startLevelGame_ = game;
        startLevelSubscription_ = game->StartLevel.Subscribe([this] { StartLevel(); });
    }
}

void PlayingManager::OnDestroy() {
    if (BoardHub* game = startLevelGame_.get()) game->StartLevel.Unsubscribe(startLevelSubscription_);
}

void PlayingManager::AddTileCanClick(TileObj* tileObj) {
    if (std::find(tilesCanClick.begin(), tilesCanClick.end(), tileObj) == tilesCanClick.end())
        tilesCanClick.push_back(tileObj);
}

// ---- level start ------------------------------------------------------------------------------------------

void PlayingManager::Reset() {
    // What the last level still had pending (removal steps, its result, the set-up) must not reach the next
    // one: its pieces come back from the pool as the new level's.
    Timer::StopSchedule(*this);
    tilesSameIDRemove.clear();
    winPending_ = false;
    hintPicking = shuffleEntering = false;  // a booster's work cut short by leaving the level
    countTileClick = 0;
    combo = 0;
    tilesCanClick.clear();
    tilesSelected.clear();
    if (TilePool* assets = FindInterface<TilePool>(scene())) assets->ResetTilesObj();
}

void PlayingManager::SetUpBoard() {
    // A level started again before the last set-up finished: that one must not touch the new board.
    StopRoutine(setupRoutine_);
    setupRoutine_ = StartRoutine(Setup());
}

void PlayingManager::StartLevel() {
    const bool daily = Game() && Game()->GetGameMode() == GameMode::DAILY;
    maxSlotCheck = daily ? ConstValue::MAX_SLOT_TILE_CHECK_DAILY : ConstValue::MAX_SLOT_TILE_CHECK_NORMAL;
    tilesPointSelect = daily ? tilesPointSelectDaily : tilesPointSelectNormal;
    timeNoClickTile = Now() + kNoRefit;
}

Routine PlayingManager::Setup() {
    if (!DealBoard()) {
        // Set-up runs before the board screen is shown; leave it once it is.
        co_await NextFrame();
        LeaveRefusedLevel();
        co_return;
    }
    co_await Wait(kSetupLinkDelay);
    for (GridPosition& place : TPList)
        if (place.TileObj) place.TileObj->GetAround();
    co_await Wait(kSetupLockDelay);
    for (std::size_t i = 0; i < tilesOnLevel.size(); ++i) tilesOnLevel[i]->TileCanClick();
    co_await Wait(kSetupEndDelay);
    SetAutoFit(0.02f, true);
    BoardHub* game = Game();
    if (game && game->TutorialFlag()) {
        // Taps wait for the guide: a pick before it began could break the threes it is about to point at.
        Timer::Schedule(*this, kTutorialDelay, [this] {
            if (TutorialGuide* guide = Guide()) guide->ActiveTutorial(tilesCanClick);
            if (BoardHub* hub = Game()) hub->IsPlayingAnimation = false;
        });
    } else if (game) {
        game->IsPlayingAnimation = false;
    }
}

void PlayingManager::LeaveRefusedLevel() {
    // Nothing will be dealt: the back key and the taps must not wait for it.
    BoardHub* game = Game();
    if (game) game->IsPlayingAnimation = false;
    ScreenManager* screens = ScreenManager::Instance(scene());
    if (screens && screens->CurrentScreenId() == "game") {
        const auto& came = screens->backStack;
        const std::string from = !came.empty() && came.back() != "game" ? came.back() : "menu";
        if (came.empty())
            screens->Show(from, true, false);
        else
            screens->Back(from);
    }
    // Told on the screen they are back on, or else the level they asked for seems to do nothing.
    if (game) game->LevelRefused.Raise();
}

bool PlayingManager::DealBoard() {
    tilesOnLevel.clear();
    tileSelectCount = 0;
    IsGameOver = false;

    BoardHub* game = Game();
    const std::string empty;
    const std::string& text = game ? game->CurrentLevelText().text : empty;
    tileDataContainer.AttachSprites(scene().Service<FontLibrary>(), log());
    const int faces = static_cast<int>(tileDataContainer.tileDatas.size());
    // The rule the layout checks and the catalogue apply: a text they refuse is never dealt.
    const ParsedLayout layout = ParseLayout(text, faces);
    limitTileShow = layout.faceCount;
    const int tileCount = layout.tiles;
    if (game) game->MaxLayerInGame = 0;
    TPList = BoardGraph();
    if (layout.ok()) {
        auto* images = scene().FindComponent<TileImageData>();
        TPList = images ? images->GetGridPositions(text) : BoardGraph::Build(text);
    }
    if (!layout.ok() || !TPList.ok()) {
        const std::string name = game ? game->CurrentLevelText().name : std::string("?");
        log().Error("[PlayingManager] level " + Printable(name) +
                    " is not played: " + (layout.ok() ? TPList.error() : DescribeFaults(layout.faults)));
        TPList = BoardGraph();
        return false;
    }

    if (game) game->CaculatorTimeEarnStar(2 * (tileCount / 3));

    tilesDataGame.clear();
    tilesDataGame = tileDataContainer.RandomTile(limitTileShow, scene().random());
    // The level's faces take the high-contrast shapes in turn, so a level of up to eight faces shows each
    // in a shape of its own.
    for (std::size_t k = 0; k < tilesDataGame.size(); ++k)
        tilesDataGame[k].contrastPieceImage = std::make_shared<const Sprite>(
            HighContrastPieceSprite(tilesDataGame[k].tileImage, static_cast<int>(k)));

    // Threes of one face; every face once before any face again.
    TilePool* assets = FindInterface<TilePool>(scene());  // warns when the layout has no pool
    if (!assets) return false;
    std::vector<TileData> pool = tilesDataGame;
    std::vector<TileObj*> deal;
    deal.reserve(static_cast<std::size_t>(tileCount));
    tilesOnLevel.reserve(static_cast<std::size_t>(tileCount));
    for (int t = 0; t < tileCount / 3; ++t) {
        if (pool.empty()) pool = tilesDataGame;
        const int pick = scene().random().Range(0, static_cast<int>(pool.size()));
        const TileData& face = pool[static_cast<std::size_t>(pick)];
        for (int j = 0; j < 3; ++j) {
            TileObj* piece = assets->RegisterTileObj();
            piece->highContrast = highContrastTiles;
            piece->SetUp(3 * t + j, face, true);
            tilesOnLevel.push_back(piece);
            deal.push_back(piece);
        }
        pool.erase(pool.begin() + pick);
    }

    // The places free at the start come first, so they receive whole threes.
    std::vector<GridPosition*> marked, others;
    for (GridPosition& place : TPList) (place.isTileLocked ? marked : others).push_back(&place);
    MyExtensions::Shuffle(marked, scene().random());
    MyExtensions::Shuffle(others, scene().random());
    std::size_t next = 0;
    for (auto* part : {&marked, &others}) {
        for (GridPosition* place : *part) {
            TileObj* piece = deal[next++];
            piece->SetTablePositionValue(place);
            place->TileObj = piece;
        }
    }
    return true;
}

// ---- the play loop ----------------------------------------------------------------------------------------

void PlayingManager::Update() {
    if (const PopupManager* popups = PopupManager::Instance(scene()); popups && popups->IsPopupOpen()) return;
    if (BoardHub* game = Game(); game && game->IsPlayingAnimation) return;
    if (Reached(ToTicks(Now() - timeNoClickTile), ToTicks(kIdleRefit))) {
        timeNoClickTile = Now() + kNoRefit;
        SetAutoFit(1, false);
    }
    SelectedAndDragPiece();
}

void PlayingManager::SelectedAndDragPiece() {
    const Input& input = scene().input();
    if (!input.pointerWentDown() || selectedTile) return;
    const Camera* camera = scene().mainCamera();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint(input.pointerPosition());
    // The highest layer under the pointer wins; on one layer, the first hit.
    int best = 0;
    for (Collider2D* hit : scene().physics().OverlapPointAll(world.xy(), kTileLayerMask)) {
        auto* tile = hit->GetComponent<TileObj>();
        if (tile && tile->GetLayer() > best) {
            best = tile->GetLayer();
            selectedTile = tile;
        }
    }
    if (!selectedTile) return;
    if (selectedTile->isTileCanClick)
        SetSelectedTile(selectedTile, false);
    else
        selectedTile->SelectWrong();
    selectedTile = nullptr;
}

void PlayingManager::SetSelectedTile(TileObj* tileClicked, bool hint) {
    if (!tileClicked) return;
    BoardHub* game = Game();
    // The buttons know the record and the level: they decide whether the undo's introduction is due.
    if (auto* boosters = RegisteredInterface<BoosterButtons>(scene())) boosters->ActiveTutorialBoosterUndo();
    if (hint) {
        tileClicked->VisibleFadeObj(false);
    } else {
        PlaySound("tile_touch");
        if (tileClicked->TileOnBoxSelected) return;
    }
    if (IsGameOver || (game && game->IsPlayingAnimation)) return;

    timeNoClickTile = Now();
    tileClicked->TileOnBoxSelected = true;
    if (GameObject* tray = tileSelectedContainer.get()) tileClicked->gameObject()->SetParent(tray, true);
    tileClicked->IsPlayingAnimation = false;
    ++countTileClick;

    // A tile goes just right of the rightmost tile of its face, the tiles after it shifting one slot right.
    const int k = FindTileSameID(tileClicked->GetID());
    int index;
    if (k == -1 || k + 1 == tileSelectCount) {
        index = LastPositionSelectedTile();
        tilesSelected.push_back(tileClicked);
    } else {
        index = k + 1;
        tilesSelected.insert(tilesSelected.begin() + index, tileClicked);
        for (int i = static_cast<int>(tilesSelected.size()) - 1; i >= index; --i) {
            TileObj* tile = tilesSelected[static_cast<std::size_t>(i)];
            if (!tile) continue;
            if (GameObject* anchor = Anchor(i)) tile->Move(*anchor, 2);
            tile->SetSelected(i + 1, false);
        }
    }
    tileClicked->SetSelected(index + 1, false);
    TracePick(*this, *tileClicked);
    // One tile from the end is worth a warning; a hint's picks run on to their match and need none.
    if (!CompareTile() && !IsGameOver && !hint && LiveTrayTiles() == maxSlotCheck - 1)
        if (MatchFeedback* feedback = matchFeedback.get()) feedback->TrayWarning();
    if (IsGameOver) {
        // The offer needs its popup: a game laid out without one ends the level rather than wait for an
        // answer that cannot come.
        const AdProvider* ads = scene().Service<AdProvider>();
        const PopupManager* popups = PopupManager::Instance(scene());
        if (ads && ads->IsRewardedAdReady() && popups && popups->GetPopupById("secondchance"))
            SecondChance();
        else
            GameOver();
    }
    Timer::Schedule(*this, hint ? kRemoveDelayHint : kRemoveDelay, [this] { RemoveTileSameID(); });
    if (GameObject* anchor = Anchor(index)) tileClicked->Move(*anchor, 1);
    ++tileSelectCount;
    std::erase(tilesCanClick, tileClicked);
    std::erase(tilesOnLevel, tileClicked);
    if (TutorialGuide* guide = Guide(); guide && game && game->TutorialFlag()) guide->NextTutorial();
}

int PlayingManager::FindTileSameID(int id) const {
    for (int i = static_cast<int>(tilesSelected.size()) - 1; i >= 0; --i) {
        const TileObj* tile = tilesSelected[static_cast<std::size_t>(i)];
        if (tile && tile->GetID() == id && !tile->IsPlayingAnimation) return i;
    }
    return -1;
}

int PlayingManager::LastPositionSelectedTile() const {
    for (int i = static_cast<int>(tilesSelected.size()) - 1; i >= 0; --i)
        if (tilesSelected[static_cast<std::size_t>(i)]) return i + 1;
    return 0;
}

bool PlayingManager::CompareTile() {
    int run = 1;
    for (std::size_t j = 0; j + 1 < tilesSelected.size(); ++j) {
        TileObj* left = tilesSelected[j];
        TileObj* right = tilesSelected[j + 1];
        if (!left || !right || left->IsPlayingAnimation) continue;
        if (left->GetID() != right->GetID()) {
            run = 1;
            continue;
        }
        if (++run < ConstValue::MAX_SELECT_SAME_TILE) continue;
        combo = countTileClick <= kQuickMatchPicks ? combo + 1 : 1;
        countTileClick = 0;
        TileSameID match{combo, {tilesSelected[j - 1], left, right}};
        for (TileObj* tile : match.tileObjs) tile->IsPlayingAnimation = true;
        tilesSameIDRemove.push_back(std::move(match));
        TraceMatch(*this, tilesSameIDRemove.back());
        return true;
    }
    if (LiveTrayTiles() >= maxSlotCheck) IsGameOver = true;
    return false;
}

int PlayingManager::LiveTrayTiles() const {
    return static_cast<int>(
        std::count_if(tilesSelected.begin(), tilesSelected.end(),
                      [](const TileObj* tile) { return tile && !tile->IsPlayingAnimation; }));
}

void PlayingManager::RemoveTileSameID() {
    if (!tilesSameIDRemove.empty()) {
        const TileSameID record = tilesSameIDRemove.front();
        const std::size_t count = record.tileObjs.size();
        // One chime for the three tiles: three copies at once only clip.
        const Vec3 middle = record.tileObjs[count / 2]->gameObject()->position();
        MatchFeedback* feedback = matchFeedback.get();
        PlaySound(feedback ? feedback->Matched(Now(), middle) : MatchFeedback::ChimeOf(0));
        for (std::size_t i = 0; i < count; ++i) {
            TileObj* tile = record.tileObjs[i];
            tile->IsScale = true;
            if (i + 1 < count) {
                TileEffect(*tile, false, nullptr, nullptr);
                continue;
            }
            TileEffect(*tile, true, &record, [this](int /*combo*/) {
                if (BoardHub* game = Game()) game->UpdateTime(game->TIME_FIND_3_SAME_TILE);
                RefeshPositonSelectTile();
            });
        }
        tilesSameIDRemove.erase(tilesSameIDRemove.begin());
    }
    WinGame();
}

void PlayingManager::TileEffect(TileObj& tileObj, bool lastObj, const TileSameID* tileSameID,
                                std::function<void(int)> callBack) {
    GameObject& piece = *tileObj.gameObject();
    const int id = tileSameID ? tileSameID->id : 0;
    TileObj* tile = &tileObj;
    auto vanish = [this, tile, lastObj, id, callBack = std::move(callBack)] {
        scene().tweener().Scale(*tile->gameObject(), {0, 0, 0}, kEffectShrink).OnComplete([=, this] {
            if (lastObj && callBack) callBack(id);
            std::erase(tilesOnLevel, tile);
            tile->gameObject()->SetActive(false);  // back to the pool
        });
    };
    scene()
        .tweener()
        .Scale(piece, piece.localScale() * kEffectGrowScale, kEffectGrow)
        .SetDelay(kEffectDelay)
        .OnComplete(std::move(vanish));
}

void PlayingManager::RefeshPositonSelectTile() {
    std::erase_if(tilesSelected, [](const TileObj* tile) { return tile && tile->IsScale; });
    for (std::size_t i = 0; i < tilesSelected.size(); ++i) {
        TileObj* tile = tilesSelected[i];
        if (!tile) continue;
        if (GameObject* anchor = Anchor(static_cast<int>(i))) tile->Move(*anchor, 1);
        tile->SetSelected(static_cast<int>(i), false);
    }
    tileSelectCount = static_cast<int>(tilesSelected.size());
    // The tray's rearranging frees the board neighbours of its tiles again; during the guide only the tile
    // under the hand may be picked.
    if (TutorialGuide* guide = Guide(); guide && Game() && Game()->TutorialFlag())
        guide->RefeshTileTutorial();
}

// ---- end of play ------------------------------------------------------------------------------------------

void PlayingManager::WinGame() {
    // Every removal step asks; when the last two picks were close together both find the board empty, and the
    // level must still be won only once.
    if (!tilesOnLevel.empty() || winPending_) return;
    winPending_ = true;
    if (BoardHub* game = Game()) game->CountTimePlayGame(false);
    Timer::Schedule(*this, kResultDelay, [this] {
        if (BoardHub* game = Game()) game->ResultGame(false);
    });
}

void PlayingManager::GameOver() {
    // The clock stands from the loss on; the next deal's top layer starts it again.
    if (BoardHub* game = Game()) game->CountTimePlayGame(false);
    VisibleTileSelected(true);
    IsGameOver = true;
    Timer::Schedule(*this, kResultDelay, [this] {
        if (BoardHub* game = Game()) game->ResultGame(true);
    });
}

void PlayingManager::SecondChance() {
    TraceEvent(scene(), "second_chance");
    BoardHub* game = Game();
    if (game) game->CountTimePlayGame(false);
    VisibleTileSelected(true);
    Timer::Schedule(*this, kResultDelay, [this] {
        PlaySound("secondchance");
        if (PopupManager* popups = PopupManager::Instance(scene())) popups->Show("secondchance");
    });
    // Input stays blocked until the popup's outcome clears it; the boosters too, or an undo pressed while the
    // offer is on its way would empty a slot of the tray the offer is about.
    if (game) game->IsPlayingAnimation = true;
    if (auto* boosters = RegisteredInterface<BoosterButtons>(scene())) boosters->VisibleButtons(false);
    IsGameOver = false;
}

void PlayingManager::VisibleTileSelected(bool visible) {
    for (TileObj* tile : tilesSelected)
        if (tile) tile->VisibleFadeObj(visible);
}

void PlayingManager::ShowHighContrastTiles(bool on) {
    highContrastTiles = on;
    for (auto* list : {&tilesOnLevel, &tilesSelected})
        for (TileObj* tile : *list)
            if (tile) tile->SetHighContrast(on);
}

void PlayingManager::SetAutoFit(float duration, bool setCameraSize) {
    if (tilesOnLevel.empty()) return;
    constexpr float kFar = std::numeric_limits<float>::max();
    GridBound bound{kFar, -kFar, kFar, -kFar};
    for (const TileObj* tile : tilesOnLevel) {
        const Vec3 p = tile->GetOriginPosition();
        bound.minX = std::min(bound.minX, p.x);
        bound.maxX = std::max(bound.maxX, p.x);
        bound.minY = std::min(bound.minY, p.y);
        bound.maxY = std::max(bound.maxY, p.y);
    }
    gridBound = bound;
    if (BoardCamera* camera = RegisteredInterface<BoardCamera>(scene()))
        camera->UpdateCameraCenterPoint(gridBound, duration, setCameraSize);
}

void PlayingManager::OnScreenChangedUpdate() {
    for (std::size_t i = 0; i < tilesSelected.size(); ++i)
        if (TileObj* tile = tilesSelected[i])
            if (GameObject* anchor = Anchor(static_cast<int>(i)))
                tile->gameObject()->SetPosition(anchor->position());
}

GameObject* PlayingManager::Anchor(int index) const {
    if (tilesPointSelect.empty()) return nullptr;
    const int last = static_cast<int>(tilesPointSelect.size()) - 1;
    return tilesPointSelect[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
}

}  // namespace tritile
