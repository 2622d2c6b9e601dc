#pragma once
// The gift box of the result popup: the stars of a three-star win fly into it, it invites a tap, and it opens
// for a watched video. Its looks are four named clips on `anim`: "Box_Normal" (closed and still), "Box_Scale"
// (a pulse as a star lands), "Gift_Box" (the closed box inviting a tap) and "Open_Box" (the lid opens; the
// clip calls ActiveEffect when the lid is off).
#include <string_view>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class AnimationPlayer;
class GameObject;
class Image;
class ParticleBurst;
struct RectTransform;

class BoxGift : public MonoHandler {
  public:
    static constexpr const char* kBoxNormal = "Box_Normal";
    static constexpr const char* kBoxScale = "Box_Scale";
    static constexpr const char* kGiftBox = "Gift_Box";
    static constexpr const char* kOpenBox = "Open_Box";
    static constexpr int kRewardBurst = 48;  // particles of the opening burst

    Ref<Image> headObj;               // the lid; Stop makes it white again
    Ref<GameObject> effRewardPoint;   // where the reward flies out from
    Ref<ParticleBurst> effReward;     // may be absent
    Ref<AnimationPlayer> anim;        // holds the four clips
    Ref<GameObject> gold;             // layout reference only
    Ref<GameObject> rectTHead;        // the lid's rectangle, which the clips move
    Ref<GameObject> rectTHeadOrigin;  // the lid's resting pose
    RectTransform* rectT = nullptr;   // the box's own rectangle, found on first use

    void PlayAnimation(std::string_view animation);
    // Back to rest: closed, lid in place, no burst, lid untinted.
    void Stop();
    // The opening burst, fired from within "Open_Box".
    void ActiveEffect();

    GameObject* GetRewardPoint() const { return effRewardPoint.get(); }
    RectTransform* GetRectT();
};

}  // namespace tritile
