/*
 * Builds the save-failure toast once, hidden, and ties it to the game's SaveFailed event. The
 * Toast component sits on the layer while the pill is a child, so switching the pill off leaves
 * the component's own object active for the next failure.
 */
#include "app/screens/SaveNoticeLayout.h"

#include "app/screens/LayoutKit.h"
#include "game/GameManager.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "ui/Toast.h"

namespace tritile {

Toast* BuildSaveNotice(GameObject& layer, GameManager& game) {
    constexpr Vec2 kSize{760, 120};
    auto* toast = layer.AddComponent<Toast>();
    // Above the banner and the tray, where it covers no tile the player may be about to tap.
    GameObject* panel = Node(layer, "Save Notice", {0.5f, 0}, kSize, {0, 330});
    toast->panel = panel;
    toast->group = panel->AddComponent<CanvasGroup>();
    AddImage(*panel, Share(RoundedRectSprite(kSize, kSize.y / 2,
                                             Fill(Color::Hex(0x1c2733, 0.9f), Color::Hex(0x0e161f, 0.9f), 3,
                                                  Color::White().WithAlpha(0.3f)))));
    GameObject* text = Node(*panel, "Text", {0.5f, 0.5f}, {kSize.x - 60, kSize.y - 30});
    toast->label = AddLabel(*text, kSaveFailedNotice, 44, Color::White());
    toast->label->bestFit = true;
    panel->SetActive(false);

    // The handler outlives this function, so it holds the toast through a Ref and tests it for
    // null at each failure.
    Ref<Toast> notice = toast;
    game.SaveFailed.Subscribe([notice] {
        if (Toast* shown = notice.get()) shown->Show(kSaveFailedNotice);
    });
    return toast;
}

}  // namespace tritile
