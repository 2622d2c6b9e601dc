#pragma once
// What a match and a near loss feel like: a burst over the match and a chime that climbs while the player
// keeps matching quickly, and a short flash and beep when the tray holds all but one tile.
//
// A match is quick when it is removed within kQuickSeconds of the one before; each quick match lifts the
// chime one step (up to kTopStep), and a slower one starts again from the bottom. The steps are timed and
// not counted in picks (as the level's `combo` is), so a thoughtful player still hears the climb.
#include <string>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Random.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class ParticleBurst;
class SpriteRenderer;

class MatchFeedback : public MonoHandler {
  public:
    static constexpr double kQuickSeconds = 3.0;
    static constexpr int kTopStep = 5;  // the chimes the sound tool makes: "tile_completed_1" to "_5"
    static constexpr int kBurstParticles = 14;
    static constexpr int kBurstPerStep = 5;  // a higher step bursts more
    static constexpr float kWarningLength = 0.7f;
    static constexpr int kWarningPulses = 2;
    static constexpr float kWarningAlpha = 0.9f;

    Ref<ParticleBurst> burst;  // moved over each match before it fires, drawing on sparkRandom
    std::vector<Ref<SpriteRenderer>> trayGlows;  // one round each tray, hidden until a warning

    int Step() const { return step_; }
    // A match removed at `now` (game seconds) around `where` (world): bursts there and names the chime.
    std::string Matched(double now, Vec3 where);
    // The tray has room for one more tile only.
    void TrayWarning();
    bool WarningShowing() const;

    static std::string ChimeOf(int step);

    Random sparkRandom{1};  // the sparks' own, so that they leave the deal's randomness alone

  protected:
    void OnDisable() override;

  private:
    Routine Flash();
    void ShowGlows(float alpha);

    int step_ = 0;
    double lastMatch_ = -1e9;
    RoutineId flash_ = 0;
};

}  // namespace tritile
