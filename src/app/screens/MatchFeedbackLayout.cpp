/*
 * Sets up a feedback component and a spark emitter on two different parents and ties them
 * together, so that the component holds the emitter and the tray glows it is given.
 */
#include "app/screens/MatchFeedbackLayout.h"

#include "app/screens/LayoutKit.h"
#include "board/MatchFeedback.h"
#include "runtime/core/GameObject.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/ui/ParticleBurst.h"

namespace tritile {

MatchFeedback* BuildMatchFeedback(GameObject& managers, GameObject& layer,
                                  std::vector<Ref<SpriteRenderer>> trayGlows) {
    auto* feedback = managers.AddComponent<MatchFeedback>();
    GameObject* o = Node(layer, "Match Sparks", {0.5f, 0.5f}, {10, 10});
    auto* sparks = o->AddComponent<ParticleBurst>();
    // Short, light and mostly upwards, so the tray's faces stay readable through it.
    sparks->sprite = Share(StarSprite(40, Fill(Color::White())));
    sparks->startColor = Color::Hex(0xfffbe0);
    sparks->endColor = Color::Hex(0xffa800);
    sparks->direction = 90;
    sparks->spread = 220;
    sparks->minSpeed = 260;
    sparks->maxSpeed = 720;
    sparks->minLifetime = 0.3f;
    sparks->maxLifetime = 0.65f;
    sparks->minSize = 16;
    sparks->maxSize = 34;
    sparks->endSizeScale = 0.3f;
    sparks->gravity = {0, -900};
    // The emitter borrows the random source inside the feedback component, so that component has
    // to live as long as the emitter draws from it.
    sparks->random = &feedback->sparkRandom;
    feedback->burst = sparks;
    feedback->trayGlows = std::move(trayGlows);
    return feedback;
}

}  // namespace tritile
