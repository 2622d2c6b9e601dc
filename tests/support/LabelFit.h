#pragma once
// Whether a label reads whole where the layout put it, judged with the fonts the game draws with: its text
// inside its rectangle (one that may shrink not below 60 % of its size), no word broken across two lines,
// and a glyph in the font for every character.
#include <SDL_ttf.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/TextLayout.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"

namespace tritile::test {

// Whether the object is drawn at all: hidden screens and closed popups stay active but clear.
inline bool Seen(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled() && group->alpha <= 0) return false;
    return true;
}

// The words of a text, split at spaces and line ends.
inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c != ' ' && c != '\n') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The code points of UTF-8 text.
inline std::vector<char32_t> CodePointsOf(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

class LabelJudge {
  public:
    static constexpr float kSmallestShrink = 0.6f;

    explicit LabelJudge(FontLibrary& fonts) : fonts_(fonts), layout_(fonts) {}

    // What is wrong with the label as it is placed now; "" when it reads whole.
    std::string Fault(const Text& label) {
        const Canvas* canvas = Canvas::Of(*label.gameObject());
        if (!canvas) return "";
        const ScreenPlacement placement = canvas->PlacementOf(*label.gameObject());
        const float size = label.fontSize * placement.pixelsPerUnit;
        const Vec2 box{placement.rect.w, placement.rect.h};
        const TextBlock block = layout_.Fit(label.text, label.StyleAt(size), box);
        std::ostringstream fault;
        if (block.size.x > box.x + 1 || block.size.y > box.y + 1)
            fault << " needs " << block.size.x << " x " << block.size.y << " px, has " << box.x << " x "
                  << box.y << ";";
        if (label.bestFit && static_cast<float>(block.pixelSize) < size * kSmallestShrink - 0.5f)
            fault << " shrinks to " << block.pixelSize << " px of " << size << ";";
        std::string drawn;
        for (const TextBlock::Line& line : block.lines) drawn += line.text + "\n";
        if (Words(drawn) != Words(label.text)) fault << " a word is broken across lines;";
        TTF_Font& font = fonts_.Text(label.fontStyle, block.pixelSize);
        for (char32_t point : CodePointsOf(label.text))
            if (point != '\n' && !TTF_GlyphIsProvided32(&font, point))
                fault << " no glyph for U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(point)
                      << std::dec << ";";
        return fault.str();
    }

    // The faults of every label on display in the scene, one line each naming the label.
    std::vector<std::string> Faults(const Scene& scene) {
        std::vector<Text*> labels;
        for (const auto& root : scene.roots()) root->GetComponentsInChildren<Text>(labels);
        std::vector<std::string> faults;
        for (const Text* label : labels) {
            if (label->text.empty() || !label->isActiveAndEnabled() || !Seen(*label->gameObject())) continue;
            if (std::string fault = Fault(*label); !fault.empty())
                faults.push_back("\"" + label->text + "\" on " + label->gameObject()->name + ":" + fault);
        }
        return faults;
    }

  private:
    FontLibrary& fonts_;
    TextLayout layout_;
};

}  // namespace tritile::test
