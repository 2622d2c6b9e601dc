/*
 * Shows a text at full opacity, then lets one routine hold it, fade it and switch the panel off.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"

namespace tritile {

void Toast::Show(const std::string& text) {
    if (Text* line = label.get()) line->text = text;
    if (CanvasGroup* fade = group.get()) {
        fade->alpha = 1;
        fade->interactable = false;
        fade->blocksRaycasts = false;
    }
    if (GameObject* shown = panel.get()) shown->SetActive(true);
    // Ends the earlier showing's routine, which would otherwise fade the new text too early.
    StopAllRoutines();
    StartRoutine(Run());
}

bool Toast::IsShowing() const {
    const GameObject* shown = panel.get();
    return shown && shown->activeInHierarchy();
}

Routine Toast::Run() {
    co_await Wait(holdSeconds);
    // With fadeSeconds at 0.6, 0.3 s into the fade gives alpha 0.5; at 0 the loop is skipped and
    // nothing is divided by zero.
    for (float gone = 0; gone < fadeSeconds; gone += time().deltaTime()) {
        if (CanvasGroup* fade = group.get()) fade->alpha = std::clamp(1 - gone / fadeSeconds, 0.f, 1.f);
        co_await NextFrame();
    }
    if (GameObject* shown = panel.get()) shown->SetActive(false);
}

}  // namespace tritile
