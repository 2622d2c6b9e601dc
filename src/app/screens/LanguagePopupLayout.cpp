/*
 * Holds the table of offered languages, copies it into the game's list with flags, and builds the
 * popup that shows it. The table's length sets the height of the panel and the list, so a new
 * language makes both taller. The popup gets no rows here, only an empty container, the row height
 * and a function that makes one row, BuildRow.
 */
#include "app/screens/LanguagePopupLayout.h"

#include <array>

#include "app/screens/FlagSprites.h"
#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "game/GameManager.h"
#include "localization/LanguageType.h"
#include "popups/LanguageItem.h"
#include "popups/LanguagePopup.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"
#include "ui/SoundButton.h"

namespace tritile {

namespace {

// The names are UTF-8 written as byte escapes. A hex escape takes in every hex digit after it, so
// a literal is split where the next letter is an a or an e.
struct Offered {
    const char* code;
    const char* name;
};

// In the order of the tables in assets/Language/Language.json.
constexpr std::array kOffered = {
    Offered{"en", "English"},
    Offered{"de", "Deutsch"},
    Offered{"fr",
            "Fran\xc3\xa7"
            "ais"},
    Offered{"es", "Espa\xc3\xb1ol"},
    Offered{"ru", "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"},
    Offered{"pt-BR", "Portugu\xc3\xaas (Brasil)"},
    Offered{"it", "Italiano"},
    Offered{"tr",
            "T\xc3\xbcrk\xc3\xa7"
            "e"},
};

// The distance from one row to the next: rows are 112 high, which leaves gaps of 20. The
// highlight's frame, 128 high, still fits within it.
constexpr float kRowHeight = 132;
constexpr Vec2 kRow{700, 112};
constexpr Vec2 kFlag{108, 72};
constexpr float kListTop = -200;  // the list's top, from the panel's top
// With eight languages the height is 220 + 1056 + 40 = 1316. The list covers 200 to 1256 from the
// top, which leaves 60 below it.
constexpr Vec2 kPanel{820, 220 + kRowHeight* kOffered.size() + 40};

// Builds an empty row: the flag has no sprite and the name no text, and the item holds pointers to
// both so they can be filled in. Every row is made at the first place in the container, its centre
// half a row height below the top, so moving it to its own place is left to the caller.
LanguageItem* BuildRow(GameObject& container) {
    GameObject* row = Node(container, "Language Row", {0.5f, 1}, kRow, {0, -kRowHeight / 2});
    auto* item = row->AddComponent<LanguageItem>();
    GameObject* body = Stretched(*row, "Body");
    AddImage(*body,
             Share(RoundedRectSprite(kRow, kRow.y / 2,
                                     Fill(palette::kCream, Color::Hex(0xf0e2c4), 4, Color::Hex(0xd3bd92)))),
             true);
    // The highlight: a green frame over the row's rim, and a tick at its end.
    const Vec2 frame = kRow + Vec2{16, 16};
    GameObject* highlight = Node(*row, "Highlight", {0.5f, 0.5f}, frame);
    AddImage(*highlight, Share(RoundedRectSprite(frame, frame.y / 2,
                                                 Fill(Color::Clear(), {}, 10, palette::kGreenBottom))));
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = body->GetComponent<Image>();
    button->onClick.AddListener([item] { item->OnEventLanguageClicked(); });
    row->AddComponent<SoundButton>();
    item->icon = AddImage(*Node(*row, "Flag", {0, 0.5f}, kFlag, {40 + kFlag.x / 2, 0}), nullptr);
    // The name spans 180 to 600 from the row's left end, between the flag, which ends at 148, and
    // the tick, which starts at 624.
    Text* name = AddLabel(*Node(*row, "Name", {0, 0.5f}, {420, 84}, {180 + 210, 2}), "", 50, palette::kInk);
    name->alignment = TextAlign::MiddleLeft;
    name->bestFit = true;
    item->languageNameText = name;
    // The tick is a child of the highlight, so one object carries both.
    GameObject* tick = Node(*highlight, "Tick", {1, 0.5f}, {64, 64}, {-52, 0});
    AddImage(*tick,
             Share(CircleSprite(64, Fill(palette::kGreenTop, palette::kGreenBottom, 3, palette::kGreenRim))));
    AddImage(*Node(*tick, "Mark", {0.5f, 0.5f}, {40, 40}), Share(CheckIcon(40, Color::White())));
    item->highLightObj = highlight;
    return item;
}

}  // namespace

void ConfigureLanguages(GameManager& game) {
    // Emptied first, so that a second call does not list the languages twice.
    game.languages.clear();
    for (std::size_t i = 0; i < kOffered.size(); ++i) {
        LanguageObj entry;
        entry.code = kOffered[i].code;
        entry.name = kOffered[i].name;
        entry.icon = Share(FlagIcon(entry.code, kFlag.x));
        // The index is the place in kOffered, so inserting an entry in the middle shifts the index
        // of those after it.
        entry.languageIndex = static_cast<int>(i);
        game.languages.push_back(std::move(entry));
    }
}

LanguagePopup* BuildLanguagePopup(GameObject& canvas) {
    auto* popup = PopupFrame::Create<LanguagePopup>(canvas, "Language Popup", kPanel);
    GameObject& panel = *popup->animContainer.get();
    GameObject* holder = Node(panel, "Title", {0.5f, 1}, {560, 110}, {0, -96});
    Text* title = AddShadowedLabel(*holder, "Text", {560, 110}, {}, "Language", 72, palette::kDeepTeal,
                                   Color::Hex(0xd8c8a8, 0.8f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::language);
    MakeIconButton(panel, "Close Language", {1, 1}, 100, {-40, -40}, Share(CloseIcon(80, palette::kTeal)),
                   [popup] { popup->Hide(false); });

    const float viewHeight = kRowHeight * kOffered.size();
    GameObject* view =
        Node(panel, "List", {0.5f, 1}, {kRow.x + 40, viewHeight}, {0, kListTop - viewHeight / 2});
    GameObject* content = Node(*view, "Content", {0.5f, 1}, {kRow.x + 40, viewHeight});
    // The pivot moves to the top edge before the position is zeroed, so the content hangs from the
    // view's top and a change of height extends it downward.
    content->rect()->pivot = {0.5f, 1};
    content->rect()->anchoredPosition = {};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    popup->languageListContainer = content;
    popup->languageScrollRect = scroll;
    popup->rowHeight = kRowHeight;
    popup->makeItem = [](GameObject& container) { return BuildRow(container); };
    return popup;
}

}  // namespace tritile
