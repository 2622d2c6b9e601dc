/*
 * Assembles the settings popup and its companions for rating, statistics and save-file messages.
 * Small helpers make titles, switches, labels and buttons with an English text and a language key;
 * the builders place them on a panel and hand the parts that change later to the popup object.
 * Clicks go straight to popup methods through captured pointers. The settings popup has to come
 * before the rating one, whose button calls back into it.
 */
#include "app/screens/SettingPopupLayout.h"

#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "localization/LanguageType.h"
#include "popups/SaveFilePopup.h"
#include "popups/SettingPopup.h"
#include "popups/StatisticsPopup.h"
#include "popups/StoreSettings.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/TextLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/VerticalLayoutGroup.h"
#include "ui/ButtonTarget.h"
#include "ui/PopupFrame.h"
#include "ui/SoundButton.h"
#include "ui/Switch.h"

namespace tritile {

namespace {

constexpr Vec2 kSettingPanel{860, 1338};  // during play; the popup fits it to the buttons on display
constexpr float kLanguageY = -625;        // the language button's centre below the panel's top
constexpr Vec2 kRatePanel{820, 940};
constexpr Vec2 kWideButton{620, 124};
constexpr Vec2 kSwitch{220, 100};

// Sets just three colours; the rest of the look keeps its defaults. ColumnButton recognises a
// cream button by this top colour, so changing it here alone would turn those labels white.
ButtonLook Cream() {
    ButtonLook look;
    look.top = palette::kCream;
    look.bottom = Color::Hex(0xf0e2c4);
    look.rim = Color::Hex(0xd3bd92);
    return look;
}

ButtonLook Orange() {
    ButtonLook look;
    look.top = palette::kOrangeTop;
    look.bottom = palette::kOrangeBottom;
    look.rim = palette::kOrangeRim;
    return look;
}

// Returns the label so that a caller can keep it and change the title later, as the save-file
// popup does. The box is 110 high and centred 96 below the panel's top, so it covers 41 to 151.
Text* Title(GameObject& panel, const char* english, LanguageType key) {
    GameObject* holder = Node(panel, "Title", {0.5f, 1}, {600, 110}, {0, -96});
    Text* title = AddShadowedLabel(*holder, "Text", {600, 110}, {}, english, 72, palette::kDeepTeal,
                                   Color::Hex(0xd8c8a8, 0.8f), 5);
    title->bestFit = true;
    Keyed(*title, key);
    return title;
}

// A label on a button, white on green and orange, teal on cream; shrinks to fit a long language.
Text* ButtonLabel(Button& button, Vec2 size, Vec2 at, const char* english, LanguageType key, bool onCream) {
    Text* label = onCream ? AddLabel(*Node(*button.gameObject(), "Label", {0.5f, 0.5f}, size, at), english,
                                     48, palette::kTeal)
                          : AddShadowedLabel(*button.gameObject(), "Label", size, at, english, 48,
                                             Color::White(), Color::Hex(0x5a2a08, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, key);
    return label;
}

// The pill of a switch: green with "On" at its left when on, grey with "Off" at its right when off, and a
// white knob over the other end that slides across when flipped.
Switch* BuildSwitch(GameObject& row, const char* name) {
    // Anchored to the row's right edge and moved left by half its width, 110, so the pill ends
    // flush with the row.
    GameObject* o = Node(row, name, {1, 0.5f}, kSwitch, {-kSwitch.x / 2, 0});
    auto* control = o->AddComponent<Switch>();
    // Half the height, 50, makes the ends full semicircles; the knob's travel below is derived
    // from it too.
    const float radius = kSwitch.y / 2;
    GameObject* on = Stretched(*o, "On");
    AddImage(*on,
             Share(RoundedRectSprite(kSwitch, radius,
                                     Fill(palette::kGreenTop, palette::kGreenBottom, 4, palette::kGreenRim))),
             true);
    // The label covers 12 to 124 from the pill's left. The knob, when on, covers 128 to 212, so
    // the two never touch; the Off label mirrors this. A wider label or knob would use up the gap
    // of 4.
    Text* onLabel = AddLabel(*Node(*on, "Label", {0, 0.5f}, {112, 64}, {68, 2}), "On", 36, Color::White());
    onLabel->bestFit = true;
    Keyed(*onLabel, LanguageType::on);
    GameObject* off = Stretched(*o, "Off");
    AddImage(*off,
             Share(RoundedRectSprite(
                 kSwitch, radius, Fill(Color::Hex(0xc9ced3), Color::Hex(0xa9b1b8), 4, Color::Hex(0x8a939b)))),
             true);
    Text* offLabel =
        AddLabel(*Node(*off, "Label", {1, 0.5f}, {112, 64}, {-68, 2}), "Off", 36, Color::White());
    offLabel->bestFit = true;
    Keyed(*offLabel, LanguageType::off);
    const float knobSize = kSwitch.y - 16;
    GameObject* knob = Node(*o, "Knob", {0.5f, 0.5f}, {knobSize, knobSize});
    AddImage(*knob, Share(CircleSprite(knobSize,
                                       Fill(Color::White(), Color::Hex(0xe8ecef), 3, Color::Hex(0x9aa4ac)))));
    control->onObj = on;
    control->offObj = off;
    control->knob = knob;
    // The knob's centre stops where the rounded end has its own centre: 220 / 2 - 50 = 60 either
    // side of the middle. With a knob 84 wide, that leaves a rim of 8 at the end.
    control->knobOnX = kSwitch.x / 2 - radius;
    control->knobOffX = -(kSwitch.x / 2 - radius);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = on->GetComponent<Image>();
    // The raw pointer is enough because the switch and the button are components of the same
    // object.
    button->onClick.AddListener([control] { control->OnEventClicked(); });
    o->AddComponent<SoundButton>();
    return control;
}

// One switch row: its name at the left, the switch at the right.
Switch* SwitchRow(GameObject& panel, const char* name, float y, const char* english, LanguageType key) {
    GameObject* row = Node(panel, std::string(name) + " Row", {0.5f, 1}, {kWideButton.x, 120}, {0, y});
    // The name covers 0 to 370 of the 620-wide row and the switch starts at 400, which leaves 30
    // between them.
    Text* label = AddLabel(*Node(*row, "Label", {0, 0.5f}, {370, 96}, {185, 0}), english, 56, palette::kInk);
    label->alignment = TextAlign::MiddleLeft;
    label->bestFit = true;
    Keyed(*label, key);
    return BuildSwitch(*row, name);
}

// A centred column of wide buttons under the language button; a button that is dropped leaves no gap.
GameObject* ButtonColumn(GameObject& panel, const char* name) {
    // Three buttons need 3 * 124 + 2 * 18 = 408 of the 440 height. Both columns of the settings
    // popup are made here and so land in the same place.
    GameObject* column = Node(panel, name, {0.5f, 1}, {kWideButton.x, 440}, {0, -960});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 18;
    layout->childAlignment = TextAlign::MiddleCenter;
    // Without forced expansion the buttons keep their own size and stay together around the
    // column's centre.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return column;
}

// The button is given no offset, since the column's layout group places it. The icon and the
// callback are taken by value and moved on.
Button* ColumnButton(GameObject& column, const char* name, const ButtonLook& look, Sprite icon,
                     const char* english, LanguageType key, std::function<void()> onClick) {
    Button* button = MakeButton(column, name, {0.5f, 0.5f}, kWideButton, {}, look, std::move(onClick));
    AddImage(*Node(*button->gameObject(), "Icon", {0, 0.5f}, {72, 72}, {70, 2}), Share(std::move(icon)));
    // The label is shifted 40 to the right to clear the icon: the icon covers 34 to 106 of the
    // button and the label 130 to 570. Its colours follow from the look's top colour, so the
    // caller passes no separate flag.
    ButtonLabel(*button, {440, 84}, {40, 2}, english, key, look.top == palette::kCream);
    return button;
}

SettingPopup* BuildSetting(GameObject& canvas, const std::string& rateURL) {
    auto* popup = PopupFrame::Create<SettingPopup>(canvas, "Setting Popup", kSettingPanel);
    popup->rateURL = rateURL;
    // Distance from the panel's top to the lower edge of the language button: 625 + 124 / 2 = 687.
    // It follows kLanguageY, so moving that button keeps the popup's fitting in step.
    popup->panelAbove = -kLanguageY + kWideButton.y / 2;
    popup->panelMargin = 76;
    // Content hangs on animContainer, not on the popup's own object.
    GameObject& panel = *popup->animContainer.get();
    Title(panel, "SETTINGS", LanguageType::settingTitle);
    MakeIconButton(panel, "Close Settings", {1, 1}, 100, {-40, -40}, Share(CloseIcon(80, palette::kTeal)),
                   [popup] { popup->Hide(false); });
    // Rows are 120 high and 120 apart, so they meet without overlapping. The last ends 550 below
    // the top and the language button begins at 563; another row would need kLanguageY and the
    // columns moved down.
    popup->musicSwitch = SwitchRow(panel, "Music", -250, "Music", LanguageType::music);
    popup->soundSwitch = SwitchRow(panel, "Sound", -370, "Sound", LanguageType::sound);
    popup->highContrastSwitch =
        SwitchRow(panel, "High Contrast", -490, "High contrast", LanguageType::highContrast);

    Button* language = MakeButton(panel, "Language", {0.5f, 1}, kWideButton, {0, kLanguageY}, Orange(),
                                  [popup] { popup->OnEventLanguage(); });
    // The target only carries an id; the click itself is handled by the callback above.
    language->gameObject()->AddComponent<ButtonTarget>()->popupId = "language";
    GameObject* flag = Node(*language->gameObject(), "Flag", {0, 0.5f}, {84, 56}, {78, 2});
    // The image starts without a sprite and is handed to the popup, which holds it for the current
    // language's flag.
    popup->languageFlag = AddImage(*flag, nullptr);
    ButtonLabel(*language, {420, 84}, {46, 2}, "Language", LanguageType::language, false);

    const ButtonLook cream = Cream();
    GameObject* menu = ButtonColumn(panel, "Menu Buttons");
    // Built even when rateURL is empty, a case in which no rate popup is made, so code behind this
    // button can't take that popup for granted.
    Button* rate = ColumnButton(*menu, "Rate", ButtonLook{}, StarSprite(72, Fill(Color::White())), "RATE",
                                LanguageType::rate, [popup] { popup->OnEventRate(); });
    rate->gameObject()->AddComponent<ButtonTarget>()->popupId = "rate";
    Button* statistics =
        ColumnButton(*menu, "Statistics", cream, LevelsIcon(72, palette::kTeal), "Statistics",
                     LanguageType::statistics, [popup] { popup->OnEventStatistics(); });
    statistics->gameObject()->AddComponent<ButtonTarget>()->popupId = "statistics";
    ColumnButton(*menu, "Export Save", cream, ChevronIcon(72, palette::kTeal, true), "Export save",
                 LanguageType::exportSave, [popup] { popup->OnEventExportSave(); });
    ColumnButton(*menu, "Import Save", cream, ChevronIcon(72, palette::kTeal, false), "Import save",
                 LanguageType::importSave, [popup] { popup->OnEventImportSave(); });
    // The popup gets the column as a whole, so one call can show or hide its four buttons.
    popup->buttonMainMenuObj = menu;

    // Shares its position with the menu column, so the two would cover each other if shown
    // together. Both are left active here, and the choice belongs to the popup.
    GameObject* playing = ButtonColumn(panel, "Playing Buttons");
    ColumnButton(*playing, "Replay", ButtonLook{}, ReplayIcon(72, Color::White()), "Replay",
                 LanguageType::replay, [popup] { popup->OnEventReplay(); });
    ColumnButton(*playing, "Home", cream, HomeIcon(72, palette::kTeal), "Home", LanguageType::home,
                 [popup] { popup->OnEventHome(); });
    Button* levels = ColumnButton(*playing, "Level List", cream, LevelsIcon(72, palette::kTeal), "Level List",
                                  LanguageType::levelList, [popup] { popup->OnEventLevels(); });
    // The level list is a screen and not a popup, hence screenId where the other targets set
    // popupId.
    levels->gameObject()->AddComponent<ButtonTarget>()->screenId = "levels";
    popup->buttonPlayingObj = playing;
    return popup;
}

// Five gold stars, the request and its two answers: rate (to the store page) or not now.
Popup* BuildRate(GameObject& canvas, SettingPopup& setting) {
    // `setting` is captured by reference in the rate button's callback, so it must live as long as
    // that button can be clicked.
    auto* popup = PopupFrame::Create<Popup>(canvas, "Rate Popup", kRatePanel);
    GameObject& panel = *popup->animContainer.get();
    Title(panel, "Rate Us!", LanguageType::rateUsTitle);
    // One sprite is shared by the five stars.
    const auto star =
        Share(StarSprite(110, Fill(Color::Hex(0xffe066), Color::Hex(0xffb400), 4, Color::Hex(0xc77800))));
    GameObject* stars = Node(panel, "Stars", {0.5f, 1}, {640, 120}, {0, -250});
    // Centres run -248, -124, 0, 124, 248, and the middle star is raised by 8. The outer edges
    // reach 248 + 55 = 303, inside the holder's half width of 320; a sixth star would need a new
    // centring term instead of i - 2.
    for (int i = 0; i < 5; ++i)
        AddImage(*Node(*stars, "Star", {0.5f, 0.5f}, {110, 110}, {(i - 2) * 124.f, i == 2 ? 8.f : 0.f}),
                 star);

    Text* info = AddLabel(*Node(panel, "Info", {0.5f, 0.5f}, {700, 230}, {0, 10}),
                          "If you enjoy playing.Please rate us 5 Stars to encourage us.Thank you!", 46,
                          palette::kInk, FontStyle::Regular);
    info->wrap = true;
    info->bestFit = true;
    Keyed(*info, LanguageType::rateInfor);

    Button* rate =
        MakeButton(panel, "Rate Now", {0.5f, 0}, {460, 128}, {0, 250}, ButtonLook{}, [popup, &setting] {
            // The store page is opened first, then the popup is hidden; the setting popup is
            // called because it holds the URL.
            setting.OnEventOpenRateStore();
            popup->Hide(false);
        });
    ButtonLabel(*rate, {380, 84}, {0, 2}, "RATE", LanguageType::rate, false);
    // Covers 49 to 159 above the panel's bottom, below the rate button's 186 to 314.
    Button* later = MakeButton(panel, "Not Now", {0.5f, 0}, {460, 110}, {0, 104}, Cream(),
                               [popup] { popup->Hide(false); });
    ButtonLabel(*later, {380, 76}, {0, 2}, "No,Thanks!", LanguageType::nothanks, true);
    return popup;
}

// The statistics page: a row a figure, its name at the left and the figure at the right.
StatisticsPopup* BuildStatistics(GameObject& canvas) {
    constexpr float kRowHeight = 112;
    constexpr float kFirstRow = -215;
    // The height grows with the row count: the space above the first row, the rows, then 60 at the
    // bottom. With eight rows that is 215 + 896 + 60 = 1171.
    const Vec2 panelSize{920, -kFirstRow + kRowHeight * static_cast<float>(StatisticsPopup::kRows) + 60};
    auto* popup = PopupFrame::Create<StatisticsPopup>(canvas, "Statistics Popup", panelSize);
    GameObject& panel = *popup->animContainer.get();
    Title(panel, "Statistics", LanguageType::statistics);
    MakeIconButton(panel, "Close Statistics", {1, 1}, 100, {-40, -40}, Share(CloseIcon(80, palette::kTeal)),
                   [popup] { popup->Hide(false); });
    // The order here is the order of the figures in popup->values. Keep the entries equal to
    // kRows: too many won't compile, and too few leave a null name that the std::string below
    // can't be built from.
    const std::pair<const char*, LanguageType> names[StatisticsPopup::kRows] = {
        {"Levels won", LanguageType::statLevelsWon},
        {"Stars", LanguageType::statStars},
        {"Fastest win", LanguageType::statFastestWin},
        {"Best times together", LanguageType::statBestTimes},
        {"Daily challenges won", LanguageType::statDailyWon},
        {"Boosters used", LanguageType::statBoostersUsed},
        {"Days played", LanguageType::statDaysPlayed},
        {"Most days in a row", LanguageType::statLongestRun}};
    const auto band = Share(RoundedRectSprite({820, kRowHeight - 12}, 24, Fill(Color::Hex(0xf3e8d2))));
    for (int i = 0; i < StatisticsPopup::kRows; ++i) {
        // Rows are placed by their centres, so half a row is taken off: row 0 is at -215 - 56 =
        // -271 and row 1 at -383.
        GameObject* row = Node(panel, std::string(names[i].first) + " Row", {0.5f, 1}, {820, kRowHeight},
                               {0, kFirstRow - kRowHeight * static_cast<float>(i) - kRowHeight / 2});
        // Even rows get the band, so the first row is shaded and neighbours alternate.
        if (i % 2 == 0) AddImage(*Stretched(*row, "Band"), band);
        Text* name = AddLabel(*Node(*row, "Name", {0, 0.5f}, {470, 80}, {265, 0}), names[i].first, 44,
                              palette::kInk, FontStyle::Regular);
        name->alignment = TextAlign::MiddleLeft;
        name->bestFit = true;
        Keyed(*name, names[i].second);
        // The zero stands until the popup writes a figure. The value covers 510 to 810 of the row
        // and the name 30 to 500, so long texts shrink inside their own boxes.
        Text* value =
            AddLabel(*Node(*row, "Value", {1, 0.5f}, {300, 80}, {-160, 0}), "0", 46, palette::kDeepTeal);
        value->alignment = TextAlign::MiddleRight;
        value->bestFit = true;
        // Appended once per row, so values[i] belongs to names[i].
        popup->values.emplace_back(value);
    }
    return popup;
}

// The save file's messages: a title, what happened, the file or the reason, then Replace and Cancel for the
// import's question, or OK.
SaveFilePopup* BuildSaveFile(GameObject& canvas) {
    auto* popup = PopupFrame::Create<SaveFilePopup>(canvas, "Save File Popup", {860, 980});
    GameObject& panel = *popup->animContainer.get();
    // The import title is just the starting text; the popup keeps the label, as it does the
    // message and detail labels, which start empty.
    popup->title = Title(panel, "Import save", LanguageType::importSave);
    Text* message = AddLabel(*Node(panel, "Message", {0.5f, 1}, {740, 250}, {0, -320}), "", 46, palette::kInk,
                             FontStyle::Regular);
    // Wrapping comes with best fit because the text's length isn't known here: it breaks into
    // lines and shrinks to stay in the 250-high box, which ends 445 below the top, 15 above the
    // detail.
    message->wrap = true;
    message->bestFit = true;
    popup->message = message;
    Text* detail = AddLabel(*Node(panel, "Detail", {0.5f, 1}, {740, 200}, {0, -560}), "", 36, palette::kTeal,
                            FontStyle::Regular);
    detail->wrap = true;
    detail->bestFit = true;
    popup->detail = detail;

    // The row and the OK button are both centred 130 above the panel's bottom, so just one of them
    // may be visible at a time. The two 350-wide buttons leave a gap of 40 in the 740-wide row.
    GameObject* confirm = Node(panel, "Confirm Buttons", {0.5f, 0}, {740, 124}, {0, 130});
    Button* replace = MakeButton(*confirm, "Replace Save", {0, 0.5f}, {350, 124}, {175, 0}, Orange(),
                                 [popup] { popup->OnEventReplace(); });
    ButtonLabel(*replace, {300, 84}, {0, 2}, "Replace", LanguageType::replaceSave, false);
    Button* cancel = MakeButton(*confirm, "Cancel Import", {1, 0.5f}, {350, 124}, {-175, 0}, Cream(),
                                [popup] { popup->Hide(false); });
    ButtonLabel(*cancel, {300, 84}, {0, 2}, "Cancel", LanguageType::cancel, true);
    popup->confirmButtons = confirm;
    Button* ok = MakeButton(panel, "OK Save File", {0.5f, 0}, {420, 124}, {0, 130}, ButtonLook{},
                            [popup] { popup->Hide(false); });
    ButtonLabel(*ok, {340, 84}, {0, 2}, "OK", LanguageType::okay, false);
    popup->okButton = ok->gameObject();
    // Starts in the plain message state, with OK showing; the question's buttons have to be
    // switched on when needed, and OK off.
    confirm->SetActive(false);
    return popup;
}

}  // namespace

// The store settings are read once and supply the rate URL for both uses below.
SettingPopups BuildSettingPopups(Scene& scene, GameObject& canvas) {
    const StoreSettings store = StoreSettings::Load(scene.Service<TextLoader>(), scene.log());
    SettingPopups built;
    built.setting = BuildSetting(canvas, store.rateURL);
    built.statistics = BuildStatistics(canvas);
    built.saveFile = BuildSaveFile(canvas);
    // Without a URL there is no page to open, so `rate` keeps its default and callers must check
    // it before use. BuildSetting has already run, so the dereference is valid.
    if (!store.rateURL.empty()) built.rate = BuildRate(canvas, *built.setting);
    return built;
}

}  // namespace tritile
