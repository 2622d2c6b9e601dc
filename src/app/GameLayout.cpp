#include "app/GameLayout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/TrayVisual.h"
#include "app/screens/BoosterLayout.h"
#include "app/screens/CalendarScreenLayout.h"
#include "app/screens/DailyBonusPopupLayout.h"
#include "app/screens/FreeGoldPopupLayout.h"
#include "app/screens/GameScreenShape.h"
#include "app/screens/GiftLayout.h"
#include "app/screens/IconSprites.h"
#include "app/screens/LanguagePopupLayout.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/MatchFeedbackLayout.h"
#include "app/screens/NoticeLayout.h"
#include "app/screens/PlayScreens.h"
#include "app/screens/ResultPopupLayout.h"
#include "app/screens/SettingPopupLayout.h"
#include "app/screens/ThemeScreenLayout.h"
#include "board/MatchFeedback.h"
#include "board/PlayingManager.h"
#include "board/TileImageData.h"
#include "board/TilePieceTemplate.h"
#include "camera/CameraAdjust.h"
#include "camera/CameraSizeCollider.h"
#include "daily/CalendarScreen.h"
#include "display/AdjustRectTransformForSafeArea.h"
#include "display/CanvasScaleDisplay.h"
#include "display/DeviceScreenChanged.h"
#include "game/AssetManager.h"
#include "game/BoosterManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "popups/DailyBonusPopup.h"
#include "popups/FreeGoldPopup.h"
#include "popups/LanguagePopup.h"
#include "popups/ResultPopup.h"
#include "popups/SaveFilePopup.h"
#include "popups/SecondChancePopup.h"
#include "popups/SettingPopup.h"
#include "popups/StatisticsPopup.h"
#include "popups/TutorialBoosterPopup.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/ButtonTarget.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ThemeScreen.h"

namespace tritile {

namespace {

// The guide's pointing hand, above every tile (the tray's and an undo's included), its fingertip just below
// the centre of the tile it points at.
void BuildTutorial(GameObject& board, GameObject& managers) {
    constexpr float kHandSize = 0.9f;  // world units; a tile is 0.66
    constexpr int kHandSorting = 40000;
    GameObject* hand = board.CreateChild("Tutorial Hand");
    auto* picture = hand->AddComponent<SpriteRenderer>(HandIcon(kHandSize * 100), Vec2{kHandSize, kHandSize});
    picture->sortingOrder = kHandSorting;
    auto* tutorial = managers.AddComponent<TutorialManager>();
    tutorial->handPosition = hand;
    tutorial->handOffset = {(0.5f - kHandTip.x) * kHandSize, (kHandTip.y - 0.5f) * kHandSize - 0.08f, 0};
}

// A canvas with the game's scaler: in portrait it follows the width, on wider screens the height.
GameObject* MakeCanvas(Scene& scene, const char* name, int order, RenderMode mode) {
    GameObject* root = scene.CreateUIObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    canvas->renderMode = mode;
    root->AddComponent<CanvasScaler>();
    root->AddComponent<CanvasScaleDisplay>()
        ->OnScreenChangedStart();  // and again whenever the screen changes
    return root;
}

// Behind everything: the equipped theme, filled in once the hub exists.
GameObject* BuildBackground(Scene& scene) {
    return MakeCanvas(scene, "Background", -10, RenderMode::ScreenSpaceOverlay);
}

// The header of the board screen. Index 0: the level title; 3: the time bar with its star markers.
void BuildHeader(GameObject& canvas, GameManager& game) {  // canvas: the header's layer
    const Color ink = Color::Hex(0x2b3a4a);
    GameObject* header = Node(canvas, "Header", {0.5f, 1}, {1080, 330}, {0, -165});

    GameObject* title = Node(*header, "Title", {0.5f, 1}, {560, 110}, {0, -95});
    AddImage(*title,
             Share(RoundedRectSprite(
                 {560, 110}, 55, Fill(Color::Hex(0xfffdf6), Color::Hex(0xf2e8d5), 4, Color::Hex(0xd9c7a3)))));
    GameObject* titleText = Node(*title, "Text", {0.5f, 0.5f}, {520, 96}, {0, 2});
    game.levelNameText = AddLabel(*titleText, "Level 1", 58, ink);
    titleText->GetComponent<Text>()->bestFit = true;

    constexpr float kBarWidth = 700, kBarHeight = 42;
    GameObject* time = Node(*header, "Time", {0.5f, 1}, {kBarWidth + 40, 110}, {0, -225});
    GameObject* track = Node(*time, "Track", {0.5f, 0.5f}, {kBarWidth + 16, kBarHeight + 16}, {0, -12});
    AddImage(*track, Share(RoundedRectSprite(
                         {716, 58}, 29, Fill(Color::Hex(0x2b3a4a, 0.55f), Color::Hex(0x1c2733, 0.55f)))));
    GameObject* fill = Node(*track, "Fill", {0.5f, 0.5f}, {kBarWidth, kBarHeight});
    Image* bar = AddImage(
        *fill, Share(RoundedRectSprite({700, 42}, 21, Fill(Color::Hex(0xffd45c), Color::Hex(0xf5a623)))));
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillFromEnd = true;  // time runs out from the left, towards the stars still to win
    game.progressTime = bar;
    game.progressWidth = kBarWidth;

    // Markers sit on the bar at the star times; marker 0 belongs to the three-star time, the leftmost.
    const auto starSprite =
        Share(StarSprite(96, Fill(Color::Hex(0xffe066), Color::Hex(0xffb400), 4, Color::Hex(0xc77800))));
    const auto dimStar = Share(StarSprite(96, Fill(Color::Hex(0x5b6b7a), Color::Hex(0x3e4a56))));
    constexpr float kMarker = 72;
    game.stars.assign(3, {});
    for (int j = 0; j < 3; ++j) {
        GameObject* marker = Node(*fill, "Marker", {0, 0.5f}, {kMarker, kMarker}, {0, 6});
        game.starsRect.emplace_back(marker);
        // The markers place their pivot half their width past the offset; pivots sit at the centre, so taking
        // that half back centres each marker on its time.
        game.rangeStars.push_back(-kMarker / 2);
        AddImage(*Node(*marker, "Out", {0.5f, 0.5f}, {kMarker, kMarker}), dimStar);
        GameObject* lit = Node(*marker, "Star", {0.5f, 0.5f}, {kMarker, kMarker});
        AddImage(*lit, starSprite);
        game.stars[static_cast<std::size_t>(2 - j)] = lit;  // the last star shown is the first to go
    }

    game.headerObjs.assign(7, {});
    game.headerObjs[0] = title;
    game.headerObjs[3] = time;
}

// Board camera layout values. Canvas units are those of the game's interface; the markers lie a tile beyond
// the tiles' centres (half a tile beyond their edges), so every sensor sits half a tile further out and the
// tiles' edges meet the band that the header, tray and boosters leave.
constexpr float kHalfTile = TilePieceTemplate::kTileSize / 2;
constexpr float kHeaderBottom = 290;  // below the level title and the time bar
constexpr float kTrayLine = 296;      // the tray's lower edge, above the boosters' row
constexpr float kTrayGap = 10;        // between the tray and the board
constexpr float kSideMargin = 16;
constexpr float kLandscapeMargin = 24;
constexpr float kLandscapeLeft = 180;      // clear of the pause button in the corner
constexpr float kLandscapeTrayLine = 600;  // in the column, above its boosters
constexpr int kMarkerLayer = 2;            // out of reach of the board's taps

void AddSensor(CameraAdjust& adjust, CameraSizeCollider::Edge edge, CameraSizeCollider::Shape shape,
               float inset, float insetWorld, bool checkBoundPlaceTile) {
    GameObject* o = adjust.gameObject()->CreateChild("Sensor");
    o->layer = kMarkerLayer;
    o->AddComponent<BoxCollider2D>()->SetTrigger(true);
    auto* sensor = o->AddComponent<CameraSizeCollider>();
    sensor->cameraAdjust = &adjust;
    sensor->edge = edge;
    sensor->shape = shape;
    sensor->inset = inset;
    sensor->insetWorld = insetWorld;
    sensor->checkBoundPlaceTile = checkBoundPlaceTile;
}

void BuildBoardCamera(GameObject& cameraObject, GameObject& board, GameObject& ui, GameObject& screens,
                      const TrayVisual& normal, const TrayVisual& daily) {
    auto* adjust = cameraObject.AddComponent<CameraAdjust>();
    adjust->canvas = ui.GetComponent<Canvas>();
    adjust->placeBlockLevelNormal = normal.holder;
    adjust->pointPlaceBlockNormalLeft = normal.leftEnd;
    adjust->pointPlaceBlockNormalRight = normal.rightEnd;
    adjust->placeBlockDaily = daily.holder;
    adjust->pointPlaceBlockDailyLeft = daily.leftEnd;
    adjust->pointPlaceBlockDailyRight = daily.rightEnd;
    adjust->trayHeight = TrayVisual::Height();
    adjust->trayPortrait = {{0.5f, 0}, {0, kTrayLine}};
    adjust->trayLandscape = {{1, 0}, {-GameScreenShape::kColumnWidth / 2, kLandscapeTrayLine}};
    // The sensors place the board between them; the divisor only serves a camera without them.
    CameraAdjustData every;
    every.cameraCenterY = 4;
    adjust->adjustDatas = AdjustData::PerClass(every);
    every.adjustName = "Between the classes", every.minRatio = 0, every.maxRatio = 1e6f;
    adjust->adjustDatas.push_back(every);
    // The settled width of the whole interface, not of a screen that may be put away.
    adjust->adjustActionRectTransformChanged = screens.AddComponent<AdjustActionRectTransformChanged>();
    const char* names[6] = {"Bound Bottom Left", "Bound Top Left",  "Bound Bottom Right",
                            "Bound Top Right",   "Bound Tray Left", "Bound Tray Right"};
    for (int i = 0; i < 6; ++i) {
        GameObject* marker = board.CreateChild(names[i]);
        marker->tag = i < 4 ? "Bound" : "Bound_Place_Tile";
        marker->layer = kMarkerLayer;
        marker->AddComponent<BoxCollider2D>()->size = {0.02f, 0.02f};
        adjust->bonuds.emplace_back(marker);
    }
    using Edge = CameraSizeCollider::Edge;
    using Shape = CameraSizeCollider::Shape;
    AddSensor(*adjust, Edge::Top, Shape::Portrait, kHeaderBottom, -kHalfTile, false);
    AddSensor(*adjust, Edge::Bottom, Shape::Portrait, kTrayLine + kTrayGap, TrayVisual::Height() - kHalfTile,
              false);
    AddSensor(*adjust, Edge::Left, Shape::Portrait, kSideMargin, -kHalfTile, true);
    AddSensor(*adjust, Edge::Right, Shape::Portrait, kSideMargin, -kHalfTile, true);
    AddSensor(*adjust, Edge::Top, Shape::Landscape, kLandscapeMargin, -kHalfTile, false);
    AddSensor(*adjust, Edge::Bottom, Shape::Landscape, kLandscapeMargin, -kHalfTile, false);
    AddSensor(*adjust, Edge::Left, Shape::Landscape, kLandscapeLeft, -kHalfTile, false);
    // The column's edge bounds the board; the screen's edge bounds the tray in the column.
    AddSensor(*adjust, Edge::Right, Shape::Landscape, GameScreenShape::kColumnWidth + kLandscapeMargin,
              -kHalfTile, false);
    AddSensor(*adjust, Edge::Right, Shape::Landscape, kLandscapeMargin, -kHalfTile, true);
}

// The header and the boosters move to the column on the right of a landscape screen.
void BuildGameScreenShape(GameObject& screens, GameObject& header, GameObject& game, GameObject& highlights) {
    auto* shape = screens.AddComponent<GameScreenShape>();
    const Vec2 column{-GameScreenShape::kColumnWidth / 2, 0};
    constexpr float kBoosterRise = 180;  // the column's boosters clear the banner in its corner
    if (GameObject* top = header.Find("Header"))
        shape->places.push_back({top, {0.5f, 1}, {0, -165}, {1, 1}, column + Vec2{0, -165}});
    for (GameObject* row : {game.Find("Boosters"), highlights.Find("Booster Highlights")})
        if (row) shape->places.push_back({row, {0.5f, 0}, {}, {1, 0}, column + Vec2{0, kBoosterRise}});
}

// Every effect the game names, each from the clip of the same name; the music loops on its own source.
void BuildSound(Scene& scene) {
    GameObject* o = scene.CreateObject("Sound");
    auto* sounds = o->AddComponent<SoundManager>();
    for (const char* name :
         {"Button", "tile_touch", "tile_completed", "tile_completed_1", "tile_completed_2",
          "tile_completed_3", "tile_completed_4", "tile_completed_5", "tray_warning", "secondchance",
          "startplay", "win", "gameover", "gold_earn", "star_1", "star_2", "star_3", "giftopen"})
        sounds->soundClipInfors.push_back({name, name});
    sounds->soundSource = o->AddComponent<AudioSource>();
    auto* music = o->AddComponent<AudioSource>();
    music->clip = "music";
    music->loop = true;
    music->volume = 0.6f;
    music->Play();
    sounds->musicSource = music;
}

}  // namespace

GameLayout BuildGameLayout(Scene& scene) {
    GameLayout layout;
    // First of all, so that a new screen size is announced before anything else looks at it in a frame.
    scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.3f;
    camera->backgroundColor = Color::Hex(0x3f8f8a);
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* background = BuildBackground(scene);

    GameObject* board = scene.CreateObject("Board");
    GameObject* tiles = board->CreateChild("Tiles");
    // The tray and the tiles in it ride with the camera: it keeps its place on screen as the camera glides.
    GameObject* trayTiles = cameraObject->CreateChild("Tray Tiles");
    GameObject* pool = board->CreateChild("Tile Pool");
    TrayVisual normal = TrayVisual::Build(*cameraObject, "Tray Normal", 6);
    TrayVisual daily = TrayVisual::Build(*cameraObject, "Tray Daily", 5);
    layout.trayNormal = normal.holder;
    layout.trayDaily = daily.holder;

    // One interface over the board: the screens, the header above them, the popups above everything.
    GameObject* ui = MakeCanvas(scene, "Game Canvas", 10, RenderMode::ScreenSpaceCamera);
    GameObject* screenLayer = Stretched(*ui, "Screens");
    GameObject* headerLayer = Stretched(*ui, "Header");
    GameObject* popupLayer = Stretched(*ui, "Popups");
    // Screens and the header keep clear of a notch; popups centre on the whole screen.
    for (GameObject* layer : {screenLayer, headerLayer})
        layer->AddComponent<AdjustRectTransformForSafeArea>();
    GameObject* highlightLayer =
        Stretched(*ui, "Booster Highlights");                        // a booster's introduction shows through
    highlightLayer->AddComponent<AdjustRectTransformForSafeArea>();  // over the boosters it copies
    BuildSound(scene);

    // The managers are configured before they wake, as the layout data of a shipped game would be.
    GameObject* managers = scene.CreateObject("Managers");
    managers->SetActive(false);
    managers->AddComponent<DataGameContainer>();
    managers->AddComponent<TileImageData>();
    auto* assets = managers->AddComponent<AssetManager>();
    assets->tilesContainer = pool;
    auto* playing = managers->AddComponent<PlayingManager>();
    playing->tileContainer = tiles;
    playing->tileSelectedContainer = trayTiles;
    playing->tilesPointSelectNormal = normal.anchors;
    playing->tilesPointSelectDaily = daily.anchors;
    auto* game = managers->AddComponent<GameManager>();
    BuildThemeBackground(*background, *game);
    BuildTutorial(*board, *managers);
    BuildHeader(*headerLayer, *game);
    const PlayScreens screens =
        BuildPlayScreens(scene, {screenLayer, headerLayer, normal.holder, daily.holder}, *game);
    auto* screenManager = managers->AddComponent<ScreenManager>();
    RegisterPlayScreens(*screenManager, screens);
    screenManager->screens.emplace_back(BuildThemeScreen(*screenLayer, *assets));
    BuildThemesButton(*screens.menu->gameObject());
    screenManager->screens.emplace_back(BuildCalendarScreen(scene, *screenLayer));
    // Month rewards at 5 and 15 won days; the month's own length joins as the third.
    game->DAY_COMPLETED_EARN_REWARD_CALENDAR = {5, 15};
    game->GOLD_REWARD_DAILY = {50, 100, 250};
    // Star times a player earns: a tap every 1.5 s, less the bonus of each triple, takes 1.1 s of clock a
    // tile; two stars allow 1.8 s (a tap every 2.2 s), three only 0.93 s (a tap every 1.33 s or quicker).
    game->TIME_COMPLETE_ONE_TILE_2_STAR = 2.7f;
    game->TIME_COMPLETE_ONE_TILE_3_STAR = 1.4f;
    auto* popups = managers->AddComponent<PopupManager>();
    popups->popupInfos.push_back({"result", BuildResultPopup(scene, *popupLayer)});
    popups->popupInfos.push_back({kFreeGoldPopupId, BuildFreeGoldPopup(*popupLayer, *game)});
    popups->popupInfos.push_back({BoosterManager::kTutorialPopup, BuildTutorialBoosterPopup(*popupLayer)});
    popups->popupInfos.push_back({"secondchance", BuildSecondChancePopup(*popupLayer)});
    ConfigureLanguages(*game);
    const SettingPopups settings = BuildSettingPopups(scene, *popupLayer);
    popups->popupInfos.push_back({"setting", settings.setting});
    popups->popupInfos.push_back({"language", BuildLanguagePopup(*popupLayer)});
    if (settings.rate) popups->popupInfos.push_back({"rate", settings.rate});
    popups->popupInfos.push_back({"statistics", settings.statistics});
    popups->popupInfos.push_back({"savefile", settings.saveFile});
    popups->popupInfos.push_back({GameManager::kDailyBonusPopup, BuildDailyBonusPopup(*popupLayer)});
    auto* boosters = managers->AddComponent<BoosterManager>();
    BuildBoosterButtons(*screens.game->gameObject(), *highlightLayer, *boosters, *game);
    playing->matchFeedback =
        BuildMatchFeedback(*managers, *screens.game->gameObject(), {normal.warningGlow, daily.warningGlow});
    BuildGifts(*Stretched(*ui, "Flying Icons"), *game, *assets);  // gold flies over the popups
    BuildNotice(*Stretched(*ui, "Notices"), *game);               // over the popups
    ButtonTarget::DropUnreachable(scene);                         // the rating without its link
    BuildBoardCamera(*cameraObject, *board, *ui, *screenLayer, normal, daily);
    BuildGameScreenShape(*screenLayer, *headerLayer, *screens.game->gameObject(), *highlightLayer);
    managers->SetActive(true);

    layout.game = game;
    layout.playing = playing;
    return layout;
}

}  // namespace tritile
