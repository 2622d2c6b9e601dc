#pragma once
// The tile piece of the high-contrast look, for players with low vision or who cannot tell colours apart:
// a plain white face with a black rim and a black edge below, a bold outline shape that marks the face's
// group, and the face's emoji inside it. Faces of different groups differ in shape before colour; faces of
// one group differ in their emoji. The piece has the same size and parts as the usual one, so the grey tint
// of a blocked tile shows on it as clearly.
#include <memory>

#include "runtime/render/Sprite.h"

namespace tritile {

enum class FaceOutline { Circle, Square, Triangle, Diamond, Star, Cross, Hexagon, Shield };

struct HighContrastLook {
    static constexpr int kGroups = 8;             // one outline each
    static constexpr float kOutlineSize = 0.36f;  // the shape's radius, of the face's width
    static constexpr float kOutlineWidth = 0.075f;
    static constexpr float kEmojiSize = 0.44f;
    static constexpr float kRim = 0.04f;

    // A level's faces, numbered in the order it chose them, take the groups in turn.
    static int GroupOf(int faceInLevel) { return ((faceInLevel % kGroups) + kGroups) % kGroups; }
    static FaceOutline OutlineOf(int group) { return static_cast<FaceOutline>(GroupOf(group)); }
};

// `face` empty: the shape on its own.
Sprite HighContrastPieceSprite(std::shared_ptr<const Sprite> face, int faceInLevel);

}  // namespace tritile
