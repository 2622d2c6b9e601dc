/*
 * Checks that particle bursts repeat exactly, move and age as configured, and are still drawn when
 * their emitter lies outside a mask. The tests emit by hand, advance frame by frame and look
 * either at the particle data or at the recorded fill calls, one per live particle. The expected
 * numbers rest on frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/RectMask2D.h"

using namespace tritile;
using namespace tritile::test;

TEST(ParticleBurst, SameSeedSameBurst) {
    // Returns a copy of the particles, which is needed because the fixture owning the burst is
    // gone when the lambda returns.
    const auto burst = [] {
        UiFixture ui;
        auto* b = ui.Box("burst", nullptr, 0, 0, 10, 10)->AddComponent<ParticleBurst>();
        b->Emit(12);
        ui.Frame();
        return b->particles();
    };
    const auto a = burst(), b = burst();
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), 12u);
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact comparison is intended: equal seeds must give identical values, not merely close
        // ones.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
}

TEST(ParticleBurst, ParticlesFlyOutFallFadeAndDie) {
    UiFixture ui;
    GameObject* o = ui.Box("burst", nullptr, 100, 0, 10, 10);
    auto* burst = o->AddComponent<ParticleBurst>();
    burst->direction = 90;
    burst->spread = 0;  // straight up
    burst->minSpeed = burst->maxSpeed = 600;
    burst->minLifetime = 1;
    burst->maxLifetime = 1.5f;
    burst->minSize = burst->maxSize = 20;
    burst->gravity = {0, -1200};
    burst->Emit(8);
    EXPECT_EQ(burst->aliveCount(), 8);
    EXPECT_FALSE(burst->raycastTarget);

    ui.Frame();
    ui.Draw();
    auto squares = ui.target.Only(DrawCall::Kind::Fill);
    ASSERT_EQ(squares.size(), 8u);
    // Kept aside because squares is overwritten by the later drawing.
    const float firstAlpha = squares[0].color.a;
    EXPECT_NEAR(squares[0].rect.Center().x, 640, 0.01f);  // straight above the burst's centre
    EXPECT_LT(squares[0].rect.Center().y, 960);
    EXPECT_NEAR(squares[0].rect.w, 20, 0.01f);

    // With the first frame this makes 31, about 0.52 s: below the shortest lifetime of 1 s, so all
    // eight must still be drawn.
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_LT(burst->particles()[0].velocity.y, 600 - 1200 * 0.5f + 1);  // gravity pulled it back
    ui.Draw();
    squares = ui.target.Only(DrawCall::Kind::Fill);
    ASSERT_EQ(squares.size(), 8u);
    EXPECT_LT(squares[0].color.a, firstAlpha);

    // Now 91 frames, about 1.52 s, just past the longest lifetime of 1.5 s.
    for (int i = 0; i < 60; ++i) ui.Frame();
    EXPECT_EQ(burst->aliveCount(), 0);
    ui.Draw();
    EXPECT_TRUE(ui.target.calls.empty());
}

TEST(ParticleBurst, IsNotCulledWhenOnlyItsParticlesAreInsideAMask) {
    UiFixture ui;
    GameObject* mask = ui.Box("mask", nullptr, 0, 0, 400, 400);
    mask->AddComponent<RectMask2D>();
    auto* burst = ui.Box("burst", mask, 300, 0, 10, 10)->AddComponent<ParticleBurst>();  // outside the mask
    burst->direction = 180;                                                              // towards the mask
    burst->spread = 0;
    burst->minSpeed = burst->maxSpeed = 600;
    burst->minLifetime = burst->maxLifetime = 2;
    burst->gravity = {};
    burst->Emit(3);
    // The mask reaches from -200 to 200. At 600 units a second for a third of a second, the
    // particles go from 300 to 100 while the burst's own box stays outside.
    for (int i = 0; i < 20; ++i) ui.Frame();  // 200 units to the left: inside
    ui.Draw();
    EXPECT_EQ(ui.target.Only(DrawCall::Kind::Fill).size(), 3u);
}
