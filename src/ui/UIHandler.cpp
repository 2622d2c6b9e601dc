/*
 * Reads the rectangle afresh on each call but remembers the opacity group, so repeated calls skip
 * the component search.
 */
#include "ui/UIHandler.h"

#include "runtime/core/GameObject.h"

namespace tritile {

RectTransform* UIHandler::RectT() const {
    return gameObject()->rect();
}

CanvasGroup* UIHandler::CG() {
    // A group marked as destroyed counts as missing and is looked up again.
    if (CanvasGroup* cached = canvasGroup.get(); cached && !cached->IsDestroyed()) return cached;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    canvasGroup = group;
    return group;
}

}  // namespace tritile
