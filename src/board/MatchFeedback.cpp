/*
 * Turns matches and tray warnings into sparks, sounds and glows. Matched keeps the step and the
 * time of the last match, and returns the chime's name rather than playing it. TrayWarning plays
 * its own sound and runs Flash as a routine over the frames.
 */
#include "board/MatchFeedback.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/ParticleBurst.h"
#include "ui/SoundManager.h"

namespace tritile {

std::string MatchFeedback::ChimeOf(int step) {
    return step <= 0 ? "tile_completed" : "tile_completed_" + std::to_string(std::min(step, kTopStep));
}

std::string MatchFeedback::Matched(double now, Vec3 where) {
    // Matches at 10, 12, 14 and 20 seconds give steps 0, 1, 2 and 0. The far negative start value
    // of lastMatch_ puts the first match at step 0.
    step_ = now - lastMatch_ <= kQuickSeconds ? std::min(step_ + 1, kTopStep) : 0;
    lastMatch_ = now;
    if (ParticleBurst* sparks = burst.get()) {
        // The burst's canvas lies in the world under the camera, so a world position puts it over the tray.
        GameObject& at = *sparks->gameObject();
        at.SetPosition({where.x, where.y, at.position().z});
        sparks->Emit(kBurstParticles + kBurstPerStep * step_);
    }
    return ChimeOf(step_);
}

void MatchFeedback::TrayWarning() {
    if (SoundManager::Exists(scene())) SoundManager::Instance(scene())->SoundPlayOneShot("tray_warning");
    // An earlier flash must end first, or two routines would set the same glows.
    StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
}

bool MatchFeedback::WarningShowing() const {
    return std::any_of(trayGlows.begin(), trayGlows.end(), [](const Ref<SpriteRenderer>& glow) {
        return glow && glow->gameObject()->activeSelf() && glow->color.a > 0;
    });
}

Routine MatchFeedback::Flash() {
    // Pulses that rise and fall smoothly; the glow is off between warnings so it costs no draw.
    const double start = ToSeconds(time().now);
    for (;;) {
        const float t = static_cast<float>(ToSeconds(time().now) - start) / kWarningLength;
        if (t >= 1) break;
        // Squaring the sine keeps the pulse positive, so two pulses peak at a quarter and three
        // quarters of the warning.
        const float pulse = std::sin(t * kWarningPulses * 3.14159265f);
        ShowGlows(kWarningAlpha * pulse * pulse);
        co_await NextFrame();
    }
    ShowGlows(0);
}

void MatchFeedback::ShowGlows(float alpha) {
    for (const Ref<SpriteRenderer>& glow : trayGlows) {
        if (!glow) continue;
        glow->color = glow->color.WithAlpha(alpha);
        glow->gameObject()->SetActive(alpha > 0);
    }
}

// A flash cut short would leave its glows lit, so they are cleared here as well.
void MatchFeedback::OnDisable() {
    StopRoutine(flash_);
    ShowGlows(0);
}

}  // namespace tritile
