#include "app/screens/NoticeLayout.h"

#include "app/screens/LayoutKit.h"
#include "game/GameManager.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "ui/Toast.h"

namespace tritile {

namespace {

// Shows the member `text` of the language current when the notice comes, English without tables.
void ShowNotice(const Ref<GameManager>& game, std::string LanguageData::*text) {
    GameManager* hub = game.get();
    Toast* toast = hub ? Toast::Instance(hub->scene()) : nullptr;
    if (!toast) return;
    const LanguageData* table = hub->CurrentLanguageTable();
    toast->Show(table ? table->*text : LanguageData().*text);
}

}  // namespace

Toast* BuildNotice(GameObject& layer, GameManager& game) {
    constexpr Vec2 kSize{760, 120};
    auto* toast = layer.AddComponent<Toast>();
    // Just under the header's time bar: the tray and the banner take the bottom of the board screen on every
    // shape, and the notice takes no taps, so the tiles it lies over stay playable.
    GameObject* panel = Node(layer, "Notice", {0.5f, 1}, kSize, {0, -350});
    toast->panel = panel;
    toast->group = panel->AddComponent<CanvasGroup>();
    AddImage(*panel, Share(RoundedRectSprite(kSize, kSize.y / 2,
                                             Fill(Color::Hex(0x1c2733, 0.9f), Color::Hex(0x0e161f, 0.9f), 3,
                                                  Color::White().WithAlpha(0.3f)))));
    GameObject* text = Node(*panel, "Text", {0.5f, 0.5f}, {kSize.x - 60, kSize.y - 30});
    toast->label = AddLabel(*text, "", 44, Color::White());
    toast->label->bestFit = true;
    panel->SetActive(false);

    const Ref<GameManager> hub = &game;
    game.SaveFailed.Subscribe([hub] { ShowNotice(hub, &LanguageData::saveFailedNotice); });
    game.LevelRefused.Subscribe([hub] { ShowNotice(hub, &LanguageData::levelRefusedNotice); });
    return toast;
}

}  // namespace tritile
