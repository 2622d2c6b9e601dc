#include "ui/screens/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/UIAnimation.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"

namespace tritile {

namespace {

constexpr float kArrived = 1;      // interface units from the page where the snap ends
constexpr float kDotSlide = 0.3f;  // seconds
constexpr float kUnusableAlpha = 0.4f;

// A page button with no page to go to fades, when its object has an opacity group.
void SetInteractable(Button* button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    if (auto* group = button->gameObject()->GetComponent<CanvasGroup>())
        group->alpha = usable ? 1 : kUnusableAlpha;
}

}  // namespace

GameObject* ScrollSnapRect::Viewport() const {
    if (GameObject* view = rectScrollRect.get()) return view;
    const ScrollRect* scroll = scrollRectComponent.get();
    return scroll ? scroll->gameObject() : nullptr;
}

void ScrollSnapRect::Initialized(int total) {
    dataObjects.clear();
    actions.clear();
    totalPage = std::max(1, total);
    ScrollRect* scroll = scrollRectComponent.get();
    if (scroll) container = scroll->content;
    GameObject* strip = container.get();
    const GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!strip || !grid) {
        log().Warning("[ScrollSnapRect] no strip or page grid; nothing to page");
        return;
    }
    GameObject* dots = dotContainer.get();
    const Image* dotModel = dotImageTemplate.get();
    for (int i = 1; i <= totalPage; ++i) {
        GameObject* slot = strip->CreateUIChild("page_" + std::to_string(i));
        slot->rect()->sizeDelta = grid->cellSize;
        dataObjects.emplace_back(slot);
        if (!dots) continue;
        GameObject* dot = dots->CreateUIChild(dotModel ? dotModel->gameObject()->name : "dot");
        if (dotModel && dotModel->gameObject()->rect()) *dot->rect() = *dotModel->gameObject()->rect();
        auto* image = dot->AddComponent<Image>();
        image->sprite = dotUnSelectSprite;
        image->raycastTarget = false;
        dot->SetActive(true);
        pageSelectionImages.emplace_back(image);
    }
    if (startingPage >= 0 && startingPage < static_cast<int>(pageSelectionImages.size()))
        if (Image* dot = pageSelectionImages[static_cast<std::size_t>(startingPage)].get())
            dot->sprite = dotSelectSprite;
    if (scroll) rectScrollRect = scroll->gameObject();
    CentrePages();
    _lerp = false;
    SetPagePositions();
}

float ScrollSnapRect::PageStep() const {
    const GridLayoutGroup* grid = gridLayoutGroup.get();
    return grid ? grid->cellSize.x + grid->spacing.x : 0;
}

void ScrollSnapRect::SetPagePositions() {
    _pagePositions.clear();
    const float step = PageStep();
    for (std::size_t i = 0; i < dataObjects.size(); ++i) {
        const Vec2 at{static_cast<float>(i) * step, 0};
        if (GameObject* slot = dataObjects[i].get()) slot->rect()->anchoredPosition = at;
        _pagePositions.push_back(-at);
    }
}

// The strip's side padding puts a page in the middle of the viewport, whatever the screen's width; the strip
// is made exactly as wide as its pages and that padding, so the scroll view's edges are the first and last
// pages.
void ScrollSnapRect::CentrePages() {
    GridLayoutGroup* grid = gridLayoutGroup.get();
    const GameObject* view = Viewport();
    GameObject* strip = container.get();
    if (!grid || !view || !strip) return;
    const float side = std::floor((view->RectSize().x - grid->cellSize.x) / 2);
    grid->padding.left = grid->padding.right = side;
    // A view wider than a page and its gaps (a tablet, a landscape window) would show the neighbours: the gap
    // grows to the side padding, so a page comes in from the view's edge.
    if (baseSpacing_ < 0) baseSpacing_ = grid->spacing.x;
    grid->spacing.x = std::max(baseSpacing_, side);
    const float pages = static_cast<float>(dataObjects.size());
    strip->rect()->sizeDelta.x =
        2 * side + pages * grid->cellSize.x + std::max(0.f, pages - 1) * grid->spacing.x;
}

Vec2 ScrollSnapRect::StripPosition() const {
    const GameObject* strip = container.get();
    return strip ? strip->rect()->anchoredPosition : Vec2{};
}

void ScrollSnapRect::SetStripPosition(Vec2 position) {
    if (GameObject* strip = container.get()) strip->rect()->anchoredPosition = position;
}

void ScrollSnapRect::Start() {
    actionRectTransformChanged = gameObject()->GetComponent<AdjustActionRectTransformChanged>();
    if (AdjustActionRectTransformChanged* watcher = actionRectTransformChanged.get())
        // The layout grid places the slots itself every frame, so redoing the positions is all it takes.
        watcher->action = [this] {
            CentrePages();
            SetPagePositions();
            SetPage(currentPage);
        };
    if (ScrollRect* scroll = scrollRectComponent.get()) {
        scroll->onBeginDrag.AddListener([this] { OnBeginDrag(); });
        scroll->onDrag.AddListener([this] { OnDrag(); });
        scroll->onEndDrag.AddListener([this] { OnEndDrag(); });
        // A turn of the wheel turns a page, as the arrows do.
        scroll->wheelMoves = false;
        scroll->onWheel.AddListener(
            [this](float notches) { LerpToPage(currentPage + (notches > 0 ? 1 : -1)); });
    }
}

void ScrollSnapRect::Update() {
    // A view that grew or shrank (its screen fitted to a new room) moves the pages apart or together: the
    // snap follows at once, on the page it was on.
    const float step = PageStep();
    CentrePages();
    if (PageStep() != step && !_pagePositions.empty()) {
        SetPagePositions();
        if (_lerp)
            _lerpTo = _pagePositions[static_cast<std::size_t>(
                std::clamp(currentPage, 0, static_cast<int>(_pagePositions.size()) - 1))];
        else
            SetPage(currentPage);
    }
    if (!_lerp) return;
    ScrollRect* scroll = scrollRectComponent.get();
    // The snap alone moves the strip: the scroll view's glide would pull against it.
    if (scroll) scroll->StopMovement();
    Vec2 at = StripPosition();
    at.x = SmoothDamp(at.x, _lerpTo.x, velocity.x, smoothScroll, time().deltaTime());
    at.y = SmoothDamp(at.y, _lerpTo.y, velocity.y, smoothScroll, time().deltaTime());
    if ((at - _lerpTo).Length() < kArrived) {
        at = _lerpTo;
        _lerp = false;
        velocity = {};
    }
    SetStripPosition(at);
}

void ScrollSnapRect::SetPage(int index) {
    index = std::clamp(index, 0, totalPage - 1);
    if (index < static_cast<int>(_pagePositions.size()))
        SetStripPosition(_pagePositions[static_cast<std::size_t>(index)]);
    currentPage = index;
    SetPageSelection();
}

void ScrollSnapRect::LerpToPage(int index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[static_cast<std::size_t>(index)];
    velocity = {};
    _lerp = true;
    currentPage = index;
    SetPageSelection();
    if (!actions.empty() && actions.front()) actions.front()();
}

void ScrollSnapRect::AddParent(GameObject& obj, int position) {
    if (position < 0 || position >= static_cast<int>(dataObjects.size())) {
        log().Warning("[ScrollSnapRect] no page slot " + std::to_string(position));
        return;
    }
    GameObject* slot = dataObjects[static_cast<std::size_t>(position)].get();
    if (!slot) return;
    if (obj.parent() != slot) obj.SetParent(slot, false);
    if (obj.rect()) obj.rect()->Stretch();
}

int ScrollSnapRect::GetNearestPage() const {
    const Vec2 at = StripPosition();
    int nearest = 0;
    float best = 0;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        const Vec2 d = _pagePositions[i] - at;
        const float squared = d.x * d.x + d.y * d.y;
        if (i == 0 || squared < best) {
            best = squared;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// The start is taken where the drag began, before the strip first followed the pointer, so a flick is
// measured over the whole distance the finger travelled.
void ScrollSnapRect::OnBeginDrag() {
    _lerp = false;
    _dragging = false;
    _timeStamp = time().time();
    _startPosition = StripPosition();
}

void ScrollSnapRect::OnDrag() {
    _dragging = true;
}

void ScrollSnapRect::OnEndDrag() {
    const float d = _startPosition.x - StripPosition().x;
    if (time().time() - _timeStamp < fastSwipeThresholdTime &&
        std::abs(d) > static_cast<float>(fastSwipeThresholdDistance))
        LerpToPage(d > 0 ? currentPage + 1 : currentPage - 1);
    else
        LerpToPage(GetNearestPage());
    if (ScrollRect* scroll = scrollRectComponent.get()) scroll->StopMovement();
    _dragging = false;
}

void ScrollSnapRect::SetPageSelection() {
    if (GameObject* dots = dotContainer.get()) {
        UIAnimation::DestroyAllAnimations(*dots);
        float step = 0;
        if (const GridLayoutGroup* grid = dotImageLayoutGroup.get())
            step = grid->cellSize.x + grid->spacing.x;
        UIAnimation* slide = UIAnimation::PositionX(*dots, dots->rect()->anchoredPosition.x,
                                                    -static_cast<float>(currentPage) * step, kDotSlide);
        slide->style = UIAnimation::Style::Linear;
        slide->Play();
    }
    // Every dot is set, not only the neighbours of the current one, so a jump of several pages leaves no
    // second dot lit.
    for (std::size_t i = 0; i < pageSelectionImages.size(); ++i)
        if (Image* dot = pageSelectionImages[i].get())
            dot->sprite = static_cast<int>(i) == currentPage ? dotSelectSprite : dotUnSelectSprite;
    const int dots = static_cast<int>(pageSelectionImages.size());
    SetInteractable(nextButton.get(), currentPage + 1 <= dots - 1);
    SetInteractable(prevButton.get(), currentPage - 1 >= 0);
}

}  // namespace tritile
