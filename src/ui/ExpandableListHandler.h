#pragma once
// A vertical list over many records that keeps real item objects only for the rows in view. Every record has
// a placeholder ("list_item", one row high) stacked in the scroll view's content; items made from one
// template are taken from a pool for the placeholders in view and given back when they scroll out. One item
// at a time may grow taller (Expand), with an animation that also brings it towards the middle of the view.
//
//   ExpandableListHandler<ThemeData> list(themes, {kRowHeight, [](GameObject& parent) { return
//   MakeRow(parent); }},
//                                         *content, *scroll, 0.25f);
//   list.Setup();              // once the scroll view's viewport has its size
//   list.Refresh();            // after the records' state changed: the rows in view are set up again
//
// The content is made a top-anchored child of the viewport's width. The handler must outlive nothing it
// touches: it may be destroyed before or after the scene.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/ExpandableListItem.h"
#include "ui/FrameCallback.h"
#include "ui/ObjectPool.h"
#include "ui/UIAnimation.h"

namespace tritile {

// What the list's items are made from: their usual height and a maker of one item object under a parent.
template <class T>
struct ExpandableListTemplate {
    float height = 100;
    std::function<ExpandableListItem<T>*(GameObject& parent)> make;
};

template <class T>
class ExpandableListHandler {
  public:
    static constexpr float kSkippedAnimation = 0.02f;  // seconds an expansion takes when told to skip it

    std::vector<T> dataObjects;
    ExpandableListTemplate<T> listItemTemplate;
    Ref<GameObject> listContainer;
    Ref<ScrollRect> listScrollRect;
    float expandAnimDuration = 0.25f;
    ObjectPool listItemPool;
    std::vector<Ref<GameObject>> listItemPlaceholders;
    int topItemIndex = 0, bottomItemIndex = -1;
    int expandedItemIndex = -1;
    float expandedHeight = 0;
    std::function<void(ExpandableListItem<T>&)> OnItemCreated;

    ExpandableListHandler(std::vector<T> records, ExpandableListTemplate<T> itemTemplate, GameObject& content,
                          ScrollRect& scroll, float expandDuration)
        : dataObjects(std::move(records)),
          listItemTemplate(std::move(itemTemplate)),
          listContainer(&content),
          listScrollRect(&scroll),
          expandAnimDuration(expandDuration),
          listItemPool(MakerOf(listItemTemplate), 0, *PoolContainer(content), PoolBehaviour::GameObject) {
        RectTransform& rect = *content.rect();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta.x = 0;
        ticker_ = content.AddComponent<FrameCallback>();
        ticker_->onUpdate = [this, alive = std::weak_ptr<char>(alive_)] {
            if (!alive.expired() && animating_ > 0) UpdateVisible();
        };
    }
    ExpandableListHandler(const ExpandableListHandler&) = delete;
    ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;
    ~ExpandableListHandler() {
        if (FrameCallback* ticker = ticker_.get()) ticker->onUpdate = nullptr;
    }

    bool IsExpandingOrCollapsing() const { return animating_ > 0; }
    int Count() const { return static_cast<int>(dataObjects.size()); }
    // The item attached to record `index`; null when that row is out of view.
    ExpandableListItem<T>* AttachedItem(int index) const {
        return index >= 0 && index < static_cast<int>(attached_.size())
                   ? attached_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int AttachedCount() const {
        return static_cast<int>(std::count_if(attached_.begin(), attached_.end(),
                                              [](const auto* item) { return item != nullptr; }));
    }

    // Once: the placeholders, their layout and the rows in view.
    void Setup() {
        if (setUp_) return;
        setUp_ = true;
        if (ScrollRect* scroll = listScrollRect.get())
            scroll->onValueChanged.AddListener([this, alive = std::weak_ptr<char>(alive_)](Vec2) {
                if (!alive.expired()) UpdateVisible();
            });
        GameObject* content = listContainer.get();
        if (!content) return;
        for (int i = 0; i < Count(); ++i) {
            GameObject* placeholder = content->CreateUIChild("list_item");
            RectTransform& rect = *placeholder->rect();
            rect.anchorMin = {0, 1};
            rect.anchorMax = {1, 1};
            rect.pivot = {0.5f, 1};
            rect.sizeDelta = {0, listItemTemplate.height};
            listItemPlaceholders.emplace_back(placeholder);
        }
        attached_.assign(listItemPlaceholders.size(), nullptr);
        Relayout();
        FullUpdate();
    }

    // Sets every row in view up again from its record.
    void Refresh() {
        for (int i = topItemIndex; i <= bottomItemIndex; ++i)
            if (ExpandableListItem<T>* item = AttachedItem(i))
                item->Setup(dataObjects[static_cast<std::size_t>(i)], i == expandedItemIndex);
    }

    // Back to the top, nothing expanded, the rows in view attached afresh.
    void Reset() {
        if (GameObject* content = listContainer.get()) {
            UIAnimation::DestroyAllAnimations(*content);
            content->rect()->anchoredPosition.y = 0;
        }
        if (collapsingFrom_ >= 0)
            if (GameObject* placeholder = Placeholder(collapsingFrom_)) {
                UIAnimation::DestroyAllAnimations(*placeholder);
                placeholder->rect()->sizeDelta.y = listItemTemplate.height;
            }
        animating_ = 0;
        collapsingFrom_ = -1;
        collapsingExtra_ = 0;
        if (ScrollRect* scroll = listScrollRect.get()) scroll->SetEnabled(true);
        for (int i = 0; i < static_cast<int>(attached_.size()); ++i) Detach(i);
        if (expandedItemIndex >= 0) {
            if (ExpandableListItem<T>* item = AttachedItem(expandedItemIndex)) item->isExpanded_ = false;
            if (GameObject* placeholder = Placeholder(expandedItemIndex)) {
                UIAnimation::DestroyAllAnimations(*placeholder);
                placeholder->rect()->sizeDelta.y = listItemTemplate.height;
            }
        }
        expandedItemIndex = -1;
        expandedHeight = 0;
        Relayout();
        FullUpdate();
    }

    void ExpandListItem(int index, float extraHeight, bool skipAnimation) {
        if (IsExpandingOrCollapsing() || index < 0 || index >= Count() || index == expandedItemIndex) return;
        if (expandedItemIndex >= 0) CollapseListItem(expandedItemIndex, true);
        GameObject* placeholder = Placeholder(index);
        if (!placeholder) return;
        const float target = listItemTemplate.height + extraHeight;
        const float duration = skipAnimation ? kSkippedAnimation : expandAnimDuration;
        // Towards the middle of the view, as far as the list's length (once grown) allows.
        const float total = TotalHeight() + (target - placeholder->rect()->sizeDelta.y) -
                            (collapsingFrom_ >= 0 ? collapsingExtra_ : 0);
        // A row collapsing above this one takes its extra height away from this one's top.
        const float top =
            Top(index) - (collapsingFrom_ >= 0 && collapsingFrom_ < index ? collapsingExtra_ : 0);
        const float wanted = top + target / 2 - ViewHeight() / 2;
        const float y = std::clamp(wanted, 0.f, std::max(0.f, total - ViewHeight()));
        if (GameObject* content = listContainer.get())
            Animate(*UIAnimation::PositionY(*content, content->rect()->anchoredPosition.y, y, duration));
        Animate(*UIAnimation::Height(*placeholder, placeholder->rect()->sizeDelta.y, target, duration));
        expandedItemIndex = index;
        expandedHeight = target;
        if (ExpandableListItem<T>* item = AttachedItem(index)) item->isExpanded_ = true;
    }

    void CollapseListItem(int index, bool isExpandingNewItem) {
        if (index != expandedItemIndex || index < 0) return;
        if (!isExpandingNewItem && IsExpandingOrCollapsing()) return;
        GameObject* placeholder = Placeholder(index);
        if (placeholder) {
            collapsingFrom_ = index;
            collapsingExtra_ = placeholder->rect()->sizeDelta.y - listItemTemplate.height;
            Animate(*UIAnimation::Height(*placeholder, placeholder->rect()->sizeDelta.y,
                                         listItemTemplate.height, expandAnimDuration));
        }
        expandedItemIndex = -1;
        expandedHeight = 0;
        if (ExpandableListItem<T>* item = AttachedItem(index)) {
            item->isExpanded_ = false;
            item->Collapsed();
        }
    }

  private:
    static GameObject* PoolContainer(GameObject& content) {
        GameObject* waiting = content.CreateUIChild("pool_container");
        waiting->SetActive(false);
        return waiting;
    }
    static ObjectPool::Template MakerOf(const ExpandableListTemplate<T>& itemTemplate) {
        return [make = itemTemplate.make](GameObject& parent) -> GameObject* {
            ExpandableListItem<T>* item = make ? make(parent) : nullptr;
            return item ? item->gameObject() : nullptr;
        };
    }

    GameObject* Placeholder(int index) const {
        return index >= 0 && index < static_cast<int>(listItemPlaceholders.size())
                   ? listItemPlaceholders[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    float ViewHeight() const {
        const ScrollRect* scroll = listScrollRect.get();
        if (!scroll) return 0;
        const GameObject* view = scroll->viewport.get();
        return (view ? view : scroll->gameObject())->RectSize().y;
    }
    float Top(int index) const {
        return index < static_cast<int>(tops_.size()) ? tops_[static_cast<std::size_t>(index)] : 0;
    }
    float TotalHeight() const { return tops_.empty() ? 0 : tops_.back(); }

    // Stacks the placeholders from the top and makes the content as tall as they are.
    void Relayout() {
        tops_.assign(listItemPlaceholders.size() + 1, 0);
        float top = 0;
        for (std::size_t i = 0; i < listItemPlaceholders.size(); ++i) {
            tops_[i] = top;
            if (GameObject* placeholder = listItemPlaceholders[i].get()) {
                placeholder->rect()->anchoredPosition = {0, -top};
                top += placeholder->rect()->sizeDelta.y;
            }
        }
        tops_.back() = top;
        if (GameObject* content = listContainer.get()) content->rect()->sizeDelta.y = top;
    }

    bool Visible(int index) const {
        const GameObject* placeholder = Placeholder(index);
        const GameObject* content = listContainer.get();
        if (!placeholder || !content) return false;
        const float h = placeholder->rect()->sizeDelta.y;
        const float d = Top(index) + h / 2;
        const float y = content->rect()->anchoredPosition.y;
        return d - h / 2 < y + ViewHeight() && d + h / 2 > y;
    }

    // From `start` by `step` while the rows stay in view, attaching an item to each that has none; the last
    // row in view.
    int FillList(int start, int step) {
        int last = start;
        for (int i = start; i >= 0 && i < Count(); i += step) {
            if (!Visible(i)) break;
            if (!AttachedItem(i)) Attach(i);
            last = i;
        }
        return last;
    }

    void FullUpdate() {
        topItemIndex = 0;
        bottomItemIndex = Count() > 0 && Visible(0) ? FillList(0, 1) : -1;
        if (bottomItemIndex < 0) UpdateVisible();  // scrolled away from the top: find the rows in view
    }

    void UpdateVisible() {
        if (animating_ > 0) Relayout();
        for (int i = topItemIndex; i <= bottomItemIndex; ++i)
            if (AttachedItem(i) && !Visible(i)) Detach(i);
        int start = -1;
        for (int i = std::max(topItemIndex, 0); i <= bottomItemIndex && start < 0; ++i)
            if (Visible(i)) start = i;
        // A jump past the whole range in one frame: look for the rows in view from the nearest end.
        for (int i = 0; i < Count() && start < 0; ++i)
            if (Visible(i)) start = i;
        if (start < 0) {
            topItemIndex = 0;
            bottomItemIndex = -1;
            return;
        }
        topItemIndex = FillList(start, -1);
        bottomItemIndex = FillList(start, 1);
    }

    void Attach(int index) {
        GameObject* placeholder = Placeholder(index);
        if (!placeholder) return;
        bool created = false;
        GameObject* object = listItemPool.GetObject(*placeholder, &created);
        ExpandableListItem<T>* item = object ? object->GetComponent<ExpandableListItem<T>>() : nullptr;
        if (!item) return;
        object->rect()->Stretch();
        item->index_ = index;
        item->handler_ = this;
        const T& record = dataObjects[static_cast<std::size_t>(index)];
        if (created) {
            if (OnItemCreated) OnItemCreated(*item);
            item->Initialize(record);
        }
        item->isExpanded_ = index == expandedItemIndex;
        item->Setup(record, item->isExpanded_);
        attached_[static_cast<std::size_t>(index)] = item;
    }

    void Detach(int index) {
        ExpandableListItem<T>* item = AttachedItem(index);
        if (!item) return;
        attached_[static_cast<std::size_t>(index)] = nullptr;
        listItemPool.ReturnObjectToPool(*item->gameObject());
        item->index_ = -1;
        item->isExpanded_ = false;
        item->Removed();
    }

    // Runs one animation of an expansion or collapse; the scroll view is held still until the last ends.
    void Animate(UIAnimation& animation) {
        animation.OnAnimationFinished.clear();
        animation.OnAnimationFinished.push_back([this, alive = std::weak_ptr<char>(alive_)](GameObject*) {
            if (alive.expired()) return;
            if (--animating_ > 0) return;
            collapsingFrom_ = -1;
            collapsingExtra_ = 0;
            if (ScrollRect* scroll = listScrollRect.get()) scroll->SetEnabled(true);
            Relayout();
            UpdateVisible();
        });
        ++animating_;
        if (ScrollRect* scroll = listScrollRect.get()) {
            scroll->StopMovement();
            scroll->SetEnabled(false);
        }
        animation.Play();
    }

    std::vector<ExpandableListItem<T>*> attached_;  // by record; null out of view
    std::vector<float> tops_;  // each placeholder's depth below the content's top, and the total
    Ref<FrameCallback> ticker_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    int animating_ = 0;
    int collapsingFrom_ = -1;
    float collapsingExtra_ = 0;
    bool setUp_ = false;
};

}  // namespace tritile
