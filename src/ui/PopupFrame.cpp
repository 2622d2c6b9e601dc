#include "ui/PopupFrame.h"

#include <memory>

#include "runtime/render/ShapeSprites.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"

namespace tritile {

GameObject* PopupFrame::Build(GameObject& parent, std::string name, Vec2 panelSize, const PopupLook& look) {
    GameObject* object = parent.CreateUIChild(std::move(name));
    object->SetActive(false);
    object->rect()->Stretch();
    object->AddComponent<CanvasGroup>();

    GameObject* backdrop = object->CreateUIChild(kBackdrop);
    backdrop->rect()->Stretch();
    auto* dim = backdrop->AddComponent<Image>();
    dim->color = look.dim;
    dim->raycastTarget = true;  // the screen below must not take taps while a popup is up

    GameObject* panel = object->CreateUIChild(kPanel);
    panel->rect()->sizeDelta = panelSize;

    // The shadow is a child of the panel so that it scales and moves with it, drawn first so it lies below.
    GameObject* shadow = panel->CreateUIChild("Shadow");
    shadow->rect()->Stretch();
    shadow->rect()->sizeDelta = {2 * look.shadowBlur, 2 * look.shadowBlur};
    shadow->rect()->anchoredPosition = {0, -look.shadowBlur * 0.4f};
    auto* shadowImage = shadow->AddComponent<Image>();
    shadowImage->sprite =
        std::make_shared<Sprite>(ShadowSprite(panelSize, look.cornerRadius, look.shadowBlur));
    shadowImage->raycastTarget = false;

    GameObject* body = panel->CreateUIChild("Body");
    body->rect()->Stretch();
    ShapeStyle style;
    style.fill = look.panelTop;
    style.fillBottom = look.panelBottom;
    style.outlineWidth = look.outlineWidth;
    style.outline = look.outline;
    body->AddComponent<Image>()->sprite =
        std::make_shared<Sprite>(RoundedRectSprite(panelSize, look.cornerRadius, style));
    return object;
}

}  // namespace tritile
