/*
 * Builds the calendar screen as a backdrop, a title and one fixed-size column that is scaled as a
 * whole to fit. Everything in the column is placed by offsets from its centre, so the constants
 * below depend on each other. The builders store the parts that change in the CalendarScreen's
 * fields, and the buttons call back into that screen. Day cells are not made here: the screen
 * receives empty week rows and a function that adds one cell to a row.
 */
#include "app/screens/CalendarScreenLayout.h"

#include <algorithm>
#include <array>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/ScreenDecor.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarScreen.h"
#include "display/BannerClearance.h"
#include "display/FitInParent.h"
#include "localization/LanguageType.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/SoundButton.h"

namespace tritile {

namespace {

// The screen is one column centred on the screen, short enough for a tablet's canvas under the header.
constexpr float kColumnWidth = 960;
// Content has to stay within 650 of the centre: the month arrows reach 594 + 52 = 646 at the top,
// the play button -574 - 75 = -649 at the bottom.
constexpr float kColumnHeight = 1300;
constexpr float kSideMargin = 24;
// The title bar's lower edge lies 96 + 55 = 151 below the top of the screen, so 160 leaves a gap
// of 9.
constexpr float kTitleRoom = 160;  // above and below the column, which is centred: the title bar's height
constexpr float kMonthRowY = 594;
// The height is used up exactly: 22 of padding, 60 for the weekdays, six weeks of 104 and 22 again
// make 728. Seven columns of 132 take 924 of the width, leaving 18 at each side.
constexpr Vec2 kCard{960, 728};
constexpr float kCardY = 159;
// Distance between cell centres; with the cell size below it leaves gaps of 10 across and 8 down.
constexpr Vec2 kCellPitch{132, 104};
constexpr Vec2 kCell{122, 96};
constexpr float kWeekdayRowHeight = 60;
// The line spans -218 to -282. The card ends at 159 - 364 = -205, and the gold amounts start at
// -394 + 76 + 27 = -291, so there is little room to move it.
constexpr float kDayInforY = -250;  // clear of the card above and the rewards' gold below
constexpr float kTrackY = -394;
// Centred at 60, the track runs from -270 to 390. The progress badge ends at -388 + 85 = -303, and
// the gold of a marker at the right end reaches 390 + 22 + 45 = 457, inside the column's 480.
constexpr Vec2 kTrack{660, 34};
// The track's centre, right of the progress badge; the last reward's gold stays inside the column.
constexpr float kTrackX = 60;
constexpr Vec2 kMarker{100, 100};
constexpr float kPlayY = -574;
constexpr Vec2 kPlaySize{560, 150};

constexpr Color kLocked = Color::Hex(0xa3acb6);
constexpr Color kToday = palette::kTeal;

GameObject* MonthArrow(GameObject& column, CalendarScreen& screen, const char* name, float x, bool next) {
    // The handler keeps a reference to the screen, which sits on an ancestor of the button, and a
    // copy of `next`.
    Button* button = MakeIconButton(column, name, {0.5f, 0.5f}, 104, {x, kMonthRowY},
                                    Share(BackIcon(80, palette::kTeal)), [&screen, next] {
                                        if (next)
                                            screen.OnEventNextMonth();
                                        else
                                            screen.OnEventPrevMonth();
                                    });
    // Both arrows use the back picture, and half a turn makes it point forward. The lookup relies
    // on MakeIconButton naming its picture "Icon".
    if (next) button->gameObject()->Find("Icon")->SetLocalRotation(180);
    return button->gameObject();
}

void BuildMonthRow(GameObject& column, CalendarScreen& screen) {
    // At the limit month the arrow's button goes; a faded arrow stays in its place, so the row keeps its
    // balance and shows there is no further back.
    GameObject* ghost = Node(column, "Prev Month Limit", {0.5f, 0.5f}, {104, 104}, {-420, kMonthRowY});
    AddImage(*ghost, Share(CircleSprite(
                         104, Fill(palette::kCream.WithAlpha(0.5f), {}, 5, Color::Hex(0xd3bd92, 0.5f)))));
    AddImage(*Node(*ghost, "Icon", {0.5f, 0.5f}, {64, 64}), Share(BackIcon(80, Color::Hex(0x9aa2ab, 0.8f))));
    // Comes after the ghost at the same place, so it covers the ghost while it is active. The
    // screen keeps this arrow to take it away at the limit; the next arrow is not stored.
    screen.buttonPrevMonth = MonthArrow(column, screen, "Prev Month", -420, false);
    MonthArrow(column, screen, "Next Month", 420, true);
    Text* month = AddShadowedLabel(column, "Month", {660, 100}, {0, kMonthRowY + 2}, "March 2024", 66,
                                   Color::White(), Color::Hex(0x1d5a60, 0.5f), 5);
    month->bestFit = true;
    screen.monthText = month;
}

void BuildWeekdays(GameObject& card) {
    // Sunday is the first column. The day cells carry no weekday of their own, so whoever fills
    // the rows must count from Sunday too.
    constexpr std::array<LanguageType, 7> kDays{
        LanguageType::sunday,   LanguageType::monday, LanguageType::tuesday, LanguageType::wednesday,
        LanguageType::thursday, LanguageType::friday, LanguageType::saturday};
    const float top = kCard.y / 2 - 22 - kWeekdayRowHeight / 2;
    for (int d = 0; d < 7; ++d) {
        // Column 3 is the middle: Sunday lands at -3 * 132 = -396 and Saturday at 396, the same
        // places the day cells get.
        GameObject* label = Node(card, "Weekday", {0.5f, 0.5f}, {kCellPitch.x - 8, kWeekdayRowHeight},
                                 {(d - 3) * kCellPitch.x, top});
        Text* text = AddLabel(*label, "Sun", 34, d == 0 ? Color::Hex(0xd9534f) : palette::kTeal);
        text->bestFit = true;
        text->wrap = false;
        Keyed(*text, kDays[static_cast<std::size_t>(d)]);
    }
}

// One day cell: a soft tile for a day that can be played, a ring for today, the orange selection under
// the number, and a tick in place of the number once the day is won.
CalendarItem* MakeCell(GameObject& row) {
    GameObject* o = Node(row, "Day", {0.5f, 0.5f}, kCell);
    auto* cell = o->AddComponent<CalendarItem>();
    // Fully clear, so the cell itself shows nothing, yet its image covers the whole cell whichever
    // of the layers below are switched on.
    AddImage(*o, Share(RoundedRectSprite(kCell, 24, Fill(Color::Clear()))), true);
    auto* button = o->AddComponent<Button>();
    // The button and the item share one object, so the captured pointer stays valid as long as the
    // button does.
    button->onClick.AddListener([cell] { cell->OnEventPlayClicked(); });
    o->AddComponent<SoundButton>();  // a locked day takes no clicks, so it stays silent
    cell->canvasGroup = o->AddComponent<CanvasGroup>();

    // The layers go in from back to front: tile, selection, today's ring, number, tick. Each is
    // its own object so that it can be switched without the others, and a new layer's place in
    // this order decides what it covers.
    GameObject* pressable = Stretched(*o, "Can Press");
    AddImage(*pressable, Share(RoundedRectSprite(kCell, 24, Fill(Color::White(), Color::Hex(0xf4efe4)))));
    cell->canPressObj = pressable;
    GameObject* current = Stretched(*o, "Current");
    AddImage(*current,
             Share(RoundedRectSprite(kCell, 24, Fill(palette::kOrangeTop, palette::kOrangeBottom))));
    cell->currentObj = current;
    GameObject* today = Stretched(*o, "Today");
    // The fill is clear and just the 6-unit rim is painted, so a day that is both today and
    // selected shows the orange through the ring.
    AddImage(*today, Share(RoundedRectSprite(kCell, 24, Fill(Color::Clear(), {}, 6, kToday))));
    cell->todayObj = today;
    GameObject* number = Node(*o, "Number", {0.5f, 0.5f}, {110, 80}, {0, 2});
    Text* label = AddLabel(*number, "1", 46, palette::kInk);
    label->wrap = false;
    cell->dayInMonth = label;
    cell->colorNormal = palette::kInk;
    cell->colorSelected = Color::White();
    cell->colorLocked = kLocked;
    GameObject* complete = Node(*o, "Complete", {0.5f, 0.5f}, {76, 76});
    AddImage(*complete, Share(CheckIcon(76)));
    cell->completeObj = complete;
    cell->starPoint = o;
    return cell;
}

void BuildCard(GameObject& column, CalendarScreen& screen) {
    // 40 larger than the card to make room for the 20 of blur on every side, and 12 lower so that
    // the shadow falls downwards.
    GameObject* shadow = Node(column, "Card Shadow", {0.5f, 0.5f}, kCard + Vec2{40, 40}, {0, kCardY - 12});
    AddImage(*shadow, Share(ShadowSprite(kCard, 44, 20, Color::Black().WithAlpha(0.28f))));
    GameObject* card = Node(column, "Card", {0.5f, 0.5f}, kCard, {0, kCardY});
    AddImage(*card, Share(RoundedRectSprite(
                        kCard, 44, Fill(palette::kCream, Color::Hex(0xf6ecd9), 5, Color::Hex(0xd9c7a3)))));
    BuildWeekdays(*card);
    // 364 - 22 - 60 - 52 = 230 for the first week; the sixth is centred at 230 - 520 = -290 and
    // ends 22 above the card's lower edge.
    const float firstRow = kCard.y / 2 - 22 - kWeekdayRowHeight - kCellPitch.y / 2;
    // Six rows, because a month of 31 days that starts on a Saturday has six blanks before it and
    // needs 37 places.
    for (int r = 0; r < 6; ++r) {
        GameObject* row = Node(*card, "Week", {0.5f, 0.5f}, {7 * kCellPitch.x, kCellPitch.y},
                               {0, firstRow - r * kCellPitch.y});
        screen.calendarContainers.emplace_back(row);
    }
    // Cells go into their row at their column: the template makes the cell, its place follows its order.
    screen.calendarItemTemplate = [](GameObject& row) {
        CalendarItem* cell = MakeCell(row);
        // The new cell is already counted, hence the minus one: the first cell gets column 0 at
        // -396, the fourth column 3 at 0. So a row may hold nothing but cells, must be filled from
        // the left, and needs a cell for a blank day as well.
        const auto column = static_cast<float>(row.childCount() - 1);
        cell->gameObject()->rect()->anchoredPosition = {(column - 3) * kCellPitch.x, 0};
        return cell;
    };

    AnimationClip pop;
    pop.name = "DailyComplete";
    // Grows past full size by 0.25 s, settles by 0.4 s and then holds; the last key is there to
    // keep the tick on display until 0.8 s. Both axes use the same keys, so it keeps its shape.
    const std::vector<Keyframe> scale{{0, 0.2f}, {0.25f, 1.15f}, {0.4f, 1}, {0.8f, 1}};
    pop.tracks.push_back({"", AnimatedProperty::ScaleX, AnimationCurve(scale)});
    pop.tracks.push_back({"", AnimatedProperty::ScaleY, AnimationCurve(scale)});
    pop.tracks.push_back({"", AnimatedProperty::Opacity, AnimationCurve({{0, 0}, {0.15f, 1}, {0.8f, 1}})});
    GameObject* win = Node(*card, "Daily Complete", {0.5f, 0.5f}, {260, 260}, {0, -30});
    AddImage(*win, Share(CheckIcon(260)));
    auto* player = win->AddComponent<AnimationPlayer>();
    player->AddClip(std::move(pop));
    // Inactive from the start, so it must be activated before its clip can be seen.
    win->SetActive(false);
    screen.dailyCompleteAnimation = player;
}

CalendarReward* BuildMarker(GameObject& track, float x) {
    GameObject* o = Node(track, "Reward", {0, 0.5f}, kMarker, {x, 0});
    auto* reward = o->AddComponent<CalendarReward>();
    AddImage(*Node(*o, "Gift", {0.5f, 0.5f}, {92, 92}, {0, 4}), Share(GiftIcon(92)));
    GameObject* tick = Node(*o, "Check", {0.5f, 0.5f}, {64, 64}, {30, -26});
    AddImage(*tick, Share(CheckIcon(64)));
    reward->checkCompleteObj = tick;
    // The amount hides once reached, and its coin (a child, to its left) with it.
    GameObject* gold = Node(*o, "Reward Gold", {0.5f, 0.5f}, {90, 54}, {22, 76});
    // Left-aligned and unwrapped, so an amount of any length starts at the same distance from its
    // coin.
    Text* goldText = AddLabel(*gold, "0", 38, Color::White());
    goldText->alignment = TextAlign::MiddleLeft;
    goldText->wrap = false;
    AddImage(*Node(*gold, "Coin", {0, 0.5f}, {40, 40}, {-24, 0}), Share(CoinIcon(40)));
    reward->goldRewardText = goldText;
    // The day count goes under the gift, as the gold amount takes the space above it.
    GameObject* days = Node(*o, "Days", {0.5f, 0.5f}, {100, 50}, {0, -74});
    reward->progressDayText = AddLabel(*days, "0", 36, Color::White());
    reward->goldPoint = o;
    return reward;
}

void BuildTrack(GameObject& column, CalendarScreen& screen) {
    GameObject* badge = Node(column, "Progress", {0.5f, 0.5f}, {170, 76}, {-388, kTrackY});
    AddImage(*badge,
             Share(RoundedRectSprite({170, 76}, 38,
                                     Fill(palette::kCream, Color::Hex(0xf0e2c4), 4, Color::Hex(0xd3bd92)))));
    AddImage(*Node(*badge, "Calendar", {0, 0.5f}, {56, 56}, {36, 2}), Share(CalendarIcon(56)));
    GameObject* count = Node(*badge, "Count", {1, 0.5f}, {100, 60}, {-56, 0});
    Text* text = AddLabel(*count, "0/31", 38, palette::kInk);
    text->bestFit = true;
    text->wrap = false;
    screen.processText = text;
    screen.pointProgress = badge;

    GameObject* track = Node(column, "Track", {0.5f, 0.5f}, kTrack, {kTrackX, kTrackY});
    AddImage(*track,
             Share(RoundedRectSprite(kTrack, kTrack.y / 2,
                                     Fill(Color::Hex(0x1c2733, 0.45f), Color::Hex(0x2b3a4a, 0.45f)))));
    GameObject* fill = Stretched(*track, "Fill");
    // Painted at the track's full size and uncovered by fillAmount, from 0 to 1, instead of being
    // resized, which would squeeze its rounded ends.
    Image* bar = AddImage(*fill, Share(RoundedRectSprite(kTrack, kTrack.y / 2,
                                                         Fill(palette::kGreenTop, palette::kGreenBottom))));
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0;
    screen.processFill = bar;
    // The markers are children of this track, so their positions are measured along it, from its
    // left edge.
    screen.processRectT = track;
    for (int i = 0; i < 3; ++i) {
        // All three start at 0 and get their real places later. This list and rangeRewardProgress
        // run in parallel: entry i of each belongs to the same marker, and each correction is -50.
        screen.rewards.emplace_back(BuildMarker(*track, 0));
        // A marker's pivot lands half its width past its place; taking that half back centres it there.
        screen.rangeRewardProgress.push_back(-kMarker.x / 2);
    }

    GameObject* burstObject = Node(column, "Reward Burst", {0.5f, 0.5f}, {40, 40});
    auto* burst = burstObject->AddComponent<ParticleBurst>();
    burst->sprite = Share(StarSprite(40, Fill(palette::kGold, Color::Hex(0xf5a623))));
    burst->minSpeed = 250;
    burst->maxSpeed = 650;
    // Fully set up but inactive, so firing the burst takes an activation first.
    burstObject->SetActive(false);
    screen.effectEarnReward = burst;
}

void BuildPlay(GameObject& column, CalendarScreen& screen) {
    Button* play = MakeButton(column, "Play Daily", {0.5f, 0.5f}, kPlaySize, {0, kPlayY}, ButtonLook{},
                              [&screen] { screen.OnEventPlayDailyGame(); });
    GameObject* button = play->gameObject();
    // The arrow spans 44 to 116 from the left edge of the 560-wide button; the label, shifted 40
    // right, spans 150 to 490 and stays clear of it.
    AddImage(*Node(*button, "Arrow", {0, 0.5f}, {72, 72}, {80, 0}), Share(PlayIcon(72, Color::White())));
    Text* label = AddShadowedLabel(*button, "Label", {340, 110}, {40, 2}, "PLAY", 70, Color::White(),
                                   Color::Hex(0x1b4d22, 0.45f), 5);
    label->bestFit = true;
    Keyed(*label, LanguageType::play);
    screen.buttonPlay = button;
}

}  // namespace

CalendarScreen* BuildCalendarScreen(Scene& scene, GameObject& parent) {
    GameObject* object = Stretched(parent, "Calendar Screen");
    auto* screen = object->AddComponent<CalendarScreen>();
    screen->id = "calendar";
    screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
    // Goes in before the title and the column so that it lies behind them.
    BuildBackdrop(scene, *object);
    Text* title =
        AddShadowedLabel(*Node(*object, "Title Bar", {0.5f, 1}, {560, 110}, {0, -96}), "Title", {560, 100},
                         {}, "Daily Challenge", 60, Color::White(), Color::Hex(0x1d5a60, 0.5f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::dailyChallenge);
    object->AddComponent<BannerClearance>();
    GameObject* column = Node(*object, "Column", {0.5f, 0.5f}, {kColumnWidth, kColumnHeight});
    // Screens whose canvas is narrower than the design (tall phones follow their height a little) or shorter
    // (a tablet, a notch, the banner) shrink the column to fit, with a margin, clear of the title above.
    auto* fit = column->AddComponent<FitInParent>();
    // Must equal the column's own size, since the children's offsets are fixed and hold just while
    // the column scales as one piece.
    fit->designSize = {kColumnWidth, kColumnHeight};
    // Full size takes a canvas of at least 960 + 2 * 24 = 1008 by 1300 + 2 * 160 = 1620; with less
    // in either direction the column shrinks.
    fit->margin = {kSideMargin, kTitleRoom};
    BuildMonthRow(*column, *screen);
    BuildCard(*column, *screen);
    Text* day = AddShadowedLabel(*column, "Day Infor", {700, 64}, {0, kDayInforY}, "March 15", 52,
                                 Color::White(), Color::Hex(0x1d5a60, 0.5f), 4);
    day->bestFit = true;
    screen->dayInforText = day;
    BuildTrack(*column, *screen);
    BuildPlay(*column, *screen);
    return screen;
}

}  // namespace tritile
