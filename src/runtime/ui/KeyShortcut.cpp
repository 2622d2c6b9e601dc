/*
 * Clicks the button on a key press, once the event system confirms that a tap at its centre would
 * reach it.
 */
#include "runtime/ui/KeyShortcut.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"

namespace tritile {

void KeyShortcut::Update() {
    Input& input = scene().input();
    if (key == 0 || !input.keyWentDown(key)) return;
    const EventSystem* events = scene().Service<EventSystem>();
    const Canvas* canvas = Canvas::Of(*gameObject());
    Button* button = gameObject()->GetComponent<Button>();
    if (!events || !canvas || !button) return;
    if (events->ButtonAt(canvas->ScreenBounds(*gameObject()).Center()) != button) return;
    // Reached only when this button would get the tap, so a covered one leaves the key untaken.
    input.TakeKey(key);
    button->Click();
}

}  // namespace tritile
