#pragma once
// The feedback of the board's matches: the sparks that burst over a match (on `layer`, an interface layer
// over the board) and the red rims of the trays, handed to a MatchFeedback on `managers` that the play
// controller calls.
#include <vector>

#include "runtime/core/Ref.h"

namespace tritile {

class GameObject;
class MatchFeedback;
class SpriteRenderer;

MatchFeedback* BuildMatchFeedback(GameObject& managers, GameObject& layer,
                                  std::vector<Ref<SpriteRenderer>> trayGlows);

}  // namespace tritile
