/*
 * Copies the ad service's readiness to the button every frame. A press clears isUpdate, which
 * halts the copying until the timer fires or the object is enabled again. Without an ad service
 * the button stays disabled.
 */
#include "popups/ButtonWatchAds.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/ui/Button.h"
#include "ui/Timer.h"

namespace tritile {

void ButtonWatchAds::Awake() {
    button = GetComponent<Button>();
    if (Button* b = button.get()) {
        // Not pressable until the first Update has asked the ad service.
        b->interactable = false;
        const Ref<ButtonWatchAds> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnPointerClick();
        });
    } else {
        log().Warning("[ButtonWatchAds] no button on " + gameObject()->name + "; nothing to keep in step");
    }
    isUpdate = true;
}

void ButtonWatchAds::OnEnable() {
    isUpdate = true;
}

void ButtonWatchAds::Update() {
    if (!isUpdate) return;
    Button* b = button.get();
    if (!b) return;
    const AdProvider* ads = scene().Service<AdProvider>();
    b->interactable = ads && ads->IsRewardedAdReady();
}

void ButtonWatchAds::OnPointerClick() {
    // Update stops touching the button once isUpdate is false, so it is disabled here.
    if (Button* b = button.get()) b->interactable = false;
    isUpdate = false;
    Timer::Schedule(*this, kPauseAfterClick, [this] { isUpdate = true; });
}

}  // namespace tritile
