#pragma once
// A DrawTarget that draws nothing, for logic-only runs. It still measures text, so layouts come out the same:
// with the real fonts when they open, else with an estimate from the size of the font.
#include <memory>

#include "runtime/render/DrawTarget.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/TextLayout.h"

namespace tritile {

class NullTarget : public DrawTarget {
  public:
    // `fonts` may be null: then every measure is an estimate.
    NullTarget(Vec2 size, FontLibrary* fonts);

    Vec2 size() const override { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    void DrawSprite(const Sprite&, const Rect&, Color, float = 0, Vec2 = {0.5f, 0.5f}) override {}
    void DrawSpriteFilled(const Sprite&, const Rect&, Color, FillMethod, float, bool) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawText(std::string_view, const TextStyle&, const Rect&, Color) override {}
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    void PushClip(const Rect&) override {}
    void PopClip() override {}

    // What MeasureText answers without fonts: an average glyph width and Noto Sans's line height.
    static Vec2 EstimateText(std::string_view utf8, const TextStyle& style, float maxWidth);

  private:
    Vec2 size_;
    std::unique_ptr<TextLayout> layout_;  // null once the fonts failed to open
};

}  // namespace tritile
