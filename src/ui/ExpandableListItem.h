#pragma once
// Base of the items of a recycling list (ExpandableListHandler) over records of type T. An item object is
// made once and shows whichever record its handler attaches it to; override the hooks to draw the record.
#include "ui/UIHandler.h"

namespace tritile {

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public UIHandler {
  public:
    int Index() const { return index_; }  // the record shown; -1 while waiting in the pool
    ExpandableListHandler<T>* Handler() const { return handler_; }
    bool IsExpanded() const { return isExpanded_; }

    // Once per item object, with the first record it shows, when the pool makes it.
    virtual void Initialize(const T& data) { (void)data; }
    // Whenever the item is attached to a record, and at every Refresh.
    virtual void Setup(const T& data, bool isExpanded) {
        (void)data;
        (void)isExpanded;
    }
    // When its expansion is taken back (by Collapse or by another item expanding).
    virtual void Collapsed() {}
    // After it went back to the pool, its record out of view.
    virtual void Removed() {}

    // Ask the handler to make this item `extraHeight` taller, or its usual height again.
    void Expand(float extraHeight) {
        if (handler_) handler_->ExpandListItem(index_, extraHeight, false);
    }
    void Collapse() {
        if (handler_) handler_->CollapseListItem(index_, false);
    }

  private:
    friend class ExpandableListHandler<T>;
    int index_ = -1;
    ExpandableListHandler<T>* handler_ = nullptr;
    bool isExpanded_ = false;
};

}  // namespace tritile
