/*
 * On a screen change, moves each listed node to its place for the new shape, then the ad banner. A
 * square screen counts as portrait.
 */
#include "app/screens/GameScreenShape.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"

namespace tritile {

void GameScreenShape::OnScreenChangedStart() {
    const Vec2 screen = scene().screenSize();
    const bool landscape = screen.x > screen.y;
    for (const Place& place : places) {
        GameObject* node = place.node.get();
        RectTransform* rect = node ? node->rect() : nullptr;
        if (!rect) continue;
        // Equal anchors pin the node to one point of its parent, so its size does not stretch with
        // the screen.
        rect->anchorMin = rect->anchorMax = landscape ? place.landscapeAnchor : place.portraitAnchor;
        rect->anchoredPosition = landscape ? place.landscapeAt : place.portraitAt;
    }
    if (AdProvider* ads = scene().Service<AdProvider>())
        ads->MoveBanner(landscape ? BannerPosition::BottomRight : BannerPosition::Bottom);
}

}  // namespace tritile
