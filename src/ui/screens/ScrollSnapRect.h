#pragma once
// A horizontal strip of equal pages in a scroll view that always comes to rest on a whole page: a drag snaps
// to the nearest page when it is let go, a quick flick turns one page whatever the nearest is, and the
// previous / next buttons turn one page. A row of dots shows where the player is.
//
// The layout gives it the scroll view (its content is the strip, with a one-row grid whose cell is a page),
// the dot row with its grid and a dot template, the two buttons and the dot pictures. Initialized(total)
// makes the page slots ("page_1", ...) and the dots; the caller parents its page objects into the slots.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class AdjustActionRectTransformChanged;
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Sprite;

class ScrollSnapRect : public MonoHandler {
  public:
    float fastSwipeThresholdTime = 0.3f;   // seconds: a shorter drag may be a flick
    int fastSwipeThresholdDistance = 100;  // interface units a flick must travel
    Ref<Button> nextButton, prevButton;
    float smoothScroll = 0.1f;  // smoothing time of the snap, seconds
    Ref<ScrollRect> scrollRectComponent;
    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<GridLayoutGroup> dotImageLayoutGroup;
    Ref<GameObject> dotContainer;  // the row of dots, slid so the current dot stays put
    Ref<Image> dotImageTemplate;   // an inactive dot the others copy
    std::shared_ptr<const Sprite> dotSelectSprite, dotUnSelectSprite;
    int totalPage = 3;
    int startingPage = 0;
    std::vector<Ref<GameObject>> dataObjects;  // one slot a page
    std::vector<Ref<Image>> pageSelectionImages;
    Ref<GameObject> container;  // the strip
    int currentPage = 0;

    // Makes `total` page slots and dots and centres a page in the viewport. Called once, before use.
    void Initialized(int total);
    void SetPage(int index);     // at once, no movement
    void LerpToPage(int index);  // the snap movement, then the first action
    void OnEventNextPage() { LerpToPage(currentPage + 1); }
    void OnEventPrevPage() { LerpToPage(currentPage - 1); }
    // Puts `obj` into the slot of page `position`, stretched over it.
    void AddParent(GameObject& obj, int position);
    // Called after every page change; only the first one added is used.
    void AddAction(std::function<void()> action) { actions.push_back(std::move(action)); }
    int GetNearestPage() const;

    // The drag as the scroll view reports it.
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    int GetCurrentPage() const { return currentPage; }
    int GetTotalPage() const { return totalPage; }
    const std::vector<Ref<GameObject>>& GetDataObjects() const { return dataObjects; }
    bool IsSnapping() const { return _lerp; }
    Vec2 StripPosition() const;
    float PageStep() const;  // a page and the gap after it

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetPagePositions();
    void CentrePages();
    void SetPageSelection();
    void SetStripPosition(Vec2 position);
    GameObject* Viewport() const;

    bool _lerp = false;
    Vec2 _lerpTo{};
    Vec2 velocity{};
    std::vector<Vec2> _pagePositions;
    float baseSpacing_ = -1;  // the grid's own gap between pages, before a wide view widened it
    bool _dragging = false;
    float _timeStamp = 0;
    Vec2 _startPosition{};
    Ref<GameObject> rectScrollRect;  // the viewport
    Ref<AdjustActionRectTransformChanged> actionRectTransformChanged;
    std::vector<std::function<void()>> actions;
};

}  // namespace tritile
