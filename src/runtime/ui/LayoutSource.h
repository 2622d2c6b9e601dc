#pragma once
// What a component tells the layouts about the size its object wants along an axis (0 horizontal, 1
// vertical): the least it needs, what it prefers, and its share of any space left over. Texts, images and
// layout groups are sources; a LayoutElement on the same object overrides them.
namespace tritile {

class LayoutSource {
  public:
    virtual ~LayoutSource() = default;
    virtual float LayoutMinSize(int /*axis*/) { return 0; }
    virtual float LayoutPreferredSize(int /*axis*/) { return 0; }
    virtual float LayoutFlexibleSize(int /*axis*/) { return 0; }
};

}  // namespace tritile
