/*
 * Plays the gift box's clips by name and fires its opening burst. Stop puts back what the clips
 * and ActiveEffect changed, so the same box can be used again. A part that is not set is skipped.
 */
#include "popups/BoxGift.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"
#include "ui/SoundManager.h"

namespace tritile {

void BoxGift::PlayAnimation(std::string_view animation) {
    if (AnimationPlayer* player = anim.get()) player->Play(animation);
}

void BoxGift::Stop() {
    PlayAnimation(kBoxNormal);
    GameObject* head = rectTHead.get();
    const GameObject* origin = rectTHeadOrigin.get();
    if (head && origin) {
        // The clips move the lid itself, so its rest pose is read from a separate object.
        head->SetLocalRotation(origin->localRotation());
        if (head->rect() && origin->rect()) head->rect()->anchoredPosition = origin->rect()->anchoredPosition;
    }
    if (GameObject* point = effRewardPoint.get()) point->SetActive(false);
    if (ParticleBurst* burst = effReward.get()) burst->gameObject()->SetActive(false);
    if (Image* lid = headObj.get()) lid->color = Color::White();
}

void BoxGift::ActiveEffect() {
    ParticleBurst* burst = effReward.get();
    if (!burst) return;
    if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->SoundPlayOneShot("giftopen");
    burst->gameObject()->SetActive(true);
    // Stop may have switched the reward point off; only its position is read here, before the
    // particles are emitted.
    if (const GameObject* point = effRewardPoint.get()) burst->gameObject()->SetPosition(point->position());
    burst->Emit(kRewardBurst);
}

RectTransform* BoxGift::GetRectT() {
    if (!rectT) rectT = gameObject()->rect();
    return rectT;
}

}  // namespace tritile
