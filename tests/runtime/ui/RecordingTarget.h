/*
 * Stands in for a real renderer in the UI tests. Drawing and clipping calls are appended to one
 * list as plain records, which tests read directly or filter by kind. Text measuring is not
 * recorded; it answers with simple fixed metrics, so expected sizes can be worked out by hand.
 */
#pragma once
// A drawing target that writes down every call, so tests can see what is drawn where, in which order.
#include <string>
#include <vector>

#include "runtime/render/DrawTarget.h"

namespace tritile::test {

// One record type serves all kinds. Fields that a kind has no use for keep their defaults, so read
// only those that belong to it.
struct DrawCall {
    enum class Kind { Sprite, SpriteFilled, Fill, Text, PushClip, PopClip };
    Kind kind = Kind::Fill;
    Rect rect{};
    Color color{};
    float degrees = 0;
    // Not owned: the sprite must outlive the record if it is to be looked at.
    const Sprite* sprite = nullptr;
    std::string text;
    TextStyle style{};
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;

    static DrawCall Of(Kind kind, Rect rect = {}, Color color = {}) {
        DrawCall call;
        call.kind = kind;
        call.rect = rect;
        call.color = color;
        return call;
    }
};

class RecordingTarget : public DrawTarget {
  public:
    explicit RecordingTarget(Vec2 size = {1080, 1920}) : size_(size) {}

    // Only ever appended to in this class, so the list grows until its user clears it.
    std::vector<DrawCall> calls;

    Vec2 size() const override { return size_; }
    // The last argument is not kept, so tests cannot check it here.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees, Vec2) override {
        DrawCall call = DrawCall::Of(DrawCall::Kind::Sprite, rect, tint);
        call.degrees = degrees;
        call.sprite = &sprite;
        calls.push_back(call);
    }
    void DrawSpriteFilled(const Sprite& sprite, const Rect& rect, Color tint, FillMethod method, float amount,
                          bool) override {
        DrawCall call = DrawCall::Of(DrawCall::Kind::SpriteFilled, rect, tint);
        call.sprite = &sprite;
        call.method = method;
        call.amount = amount;
        calls.push_back(call);
    }
    void FillRect(const Rect& rect, Color color) override {
        calls.push_back(DrawCall::Of(DrawCall::Kind::Fill, rect, color));
    }
    void DrawText(std::string_view utf8, const TextStyle& style, const Rect& rect, Color color) override {
        DrawCall call = DrawCall::Of(DrawCall::Kind::Text, rect, color);
        // Copied, because the view may not outlive the call.
        call.text = std::string(utf8);
        call.style = style;
        calls.push_back(call);
    }
    // Every character is half the font size wide and a line is the font size tall; wrapping breaks anywhere.
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override {
        // Bytes are counted, so the widths hold per character for ASCII text.
        const float charWidth = style.pixelSize / 2;
        const float width = charWidth * static_cast<float>(utf8.size());
        // A limit of zero or less means no limit. Empty text comes out 0 wide but still one line
        // tall.
        if (!style.wrap || maxWidth <= 0 || width <= maxWidth) return {width, style.pixelSize};
        // At least one character goes on a line, which also keeps the division below from dividing
        // by zero.
        const int perLine = std::max(1, static_cast<int>(maxWidth / charWidth));
        // Rounds up. At size 20 and limit 100, ten characters fit: 20 need (20 + 9) / 10 = 2 lines
        // and 26 need 3. The width returned is that of a full line.
        const int lines = (static_cast<int>(utf8.size()) + perLine - 1) / perLine;
        return {charWidth * static_cast<float>(perLine), style.pixelSize * static_cast<float>(lines)};
    }
    void PushClip(const Rect& rect) override {
        calls.push_back(DrawCall::Of(DrawCall::Kind::PushClip, rect));
    }
    void PopClip() override { calls.push_back(DrawCall::Of(DrawCall::Kind::PopClip)); }

    // Returns copies in drawing order, so the result stays valid when the list changes later.
    std::vector<DrawCall> Only(DrawCall::Kind kind) const {
        std::vector<DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

  private:
    Vec2 size_;
};

}  // namespace tritile::test
