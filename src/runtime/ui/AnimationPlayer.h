#pragma once
// Plays named keyframe clips on its object, one at a time, advancing by the frame's game time in Update.
// Play applies the clip's first pose at once. A clip that does not loop holds its last pose when it ends and
// calls onFinished; a looping one wraps around and fires its events again on every pass. Events fire once as
// the playhead reaches their time; a callback may play another clip or stop this one. Deactivating the
// object stops the clip where it is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/AnimationClip.h"
#include "runtime/ui/CallbackList.h"

namespace tritile {

class CanvasGroup;

class AnimationPlayer : public Component {
  public:
    float speed = 1;
    CallbackList<const std::string&> onFinished;  // the name of the clip that ended

    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    bool HasClip(std::string_view name) const;

    // Starts a clip from its beginning. An unknown name logs one line and changes nothing.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return current_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    float playhead() const { return static_cast<float>(playhead_); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct Binding {
        Ref<GameObject> target;
        Ref<CanvasGroup> group;  // for opacity tracks
        size_t track;
    };
    const AnimationClip& clip() const { return clips_[static_cast<size_t>(current_)]; }
    void Bind();
    void Apply(double t);
    // Fires the events in (from, to]; false when a callback changed what is playing.
    bool FireEvents(double from, double to, bool includeStart);

    std::vector<AnimationClip> clips_;
    int current_ = -1;
    double playhead_ = 0;
    std::uint64_t generation_ = 0;  // counts Play and Stop calls, so callbacks can be noticed
    std::vector<Binding> bindings_;
};

}  // namespace tritile
