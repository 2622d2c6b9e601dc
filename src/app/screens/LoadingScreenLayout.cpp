/*
 * Builds the loading view in one pass: a screen whose show transition clears the header, then the
 * backdrop, the logo and a repeating spinner whose dots share one sprite and differ only in place
 * and opacity.
 */
#include "app/screens/LoadingScreenLayout.h"

#include <cmath>

#include "app/screens/LayoutKit.h"
#include "app/screens/ScreenDecor.h"
#include "game/GameManager.h"
#include "runtime/ui/Image.h"
#include "ui/UIAnimation.h"
#include "ui/screens/LoadingScreen.h"

namespace tritile {

LoadingScreen* BuildLoadingScreen(Scene& scene, GameObject& parent) {
    GameObject* object = Stretched(parent, "Loading Screen");
    auto* screen = object->AddComponent<LoadingScreen>();
    screen->id = "loading";
    // Nothing of the header belongs over the loading view.
    screen->showTransition.onTransition.AddListener([&scene] {
        if (GameManager* game = GameManager::Instance(scene)) game->ShowHeader({});
    });
    BuildBackdrop(scene, *object);
    BuildLogo(scene, *object, {0.5f, 0.62f});

    GameObject* spinner = Node(*object, "Spinner", {0.5f, 0.3f}, {220, 220});
    constexpr int kDots = 8;
    const auto dot = Share(CircleSprite(40, Fill(Color::White())));
    for (int i = 0; i < kDots; ++i) {
        // Sine gives x and cosine y, so dot 0 stands at the top, (0, 70), and dot 2 at the right,
        // (70, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        GameObject* d =
            Node(*spinner, "Dot", {0.5f, 0.5f}, {30, 30}, {std::sin(angle) * 70, std::cos(angle) * 70});
        // Fading round the ring, the ring's turn reads as motion.
        AddImage(*d, dot)->color = Color::White().WithAlpha(0.25f + 0.75f * static_cast<float>(i) / kDots);
    }
    // 0 and -360 degrees look alike, so the repeat shows no jump.
    auto* turn = UIAnimation::RotationZ(*spinner, 0, -360, 1.2f);
    turn->loopType = UIAnimation::LoopType::Repeat;
    turn->playOnStart = true;
    return screen;
}

}  // namespace tritile
