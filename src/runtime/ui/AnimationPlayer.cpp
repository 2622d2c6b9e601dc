/*
 * Plays one clip at a time: Play resolves the track paths into bindings, then Update moves the
 * playhead, writes the curve values to the bound targets and fires the events just passed. An
 * event callback may itself call Play, Stop or AddClip. Play and Stop therefore raise generation_,
 * and FireEvents returns false once it has changed, after which the caller must leave the playhead
 * and clip alone. current_ is negative while nothing plays, and clip() is used only when it is
 * not.
 */
#include "runtime/ui/AnimationPlayer.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/ui/CanvasGroup.h"

namespace tritile {

namespace {
// The wait rule's microsecond: an event lands on the frame whose step reaches it, despite rounding.
constexpr double kTolerance = ToSeconds(kWaitTolerance);
constexpr int kMaxWrapsPerFrame = 1000;  // a clip a few microseconds long must not stall the frame
}  // namespace

void AnimationPlayer::AddClip(AnimationClip clip) {
    // FireEvents calls events in list order, so they are sorted by time; the stable sort keeps
    // events of equal time as they were given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& existing : clips_) {
        if (existing.name != clip.name) continue;
        // The bindings hold track indices of the old clip, so playback ends before it is replaced.
        // Reusing the slot leaves the indices of the other clips as they were.
        if (IsPlaying(clip.name)) Stop();
        existing = std::move(clip);
        return;
    }
    clips_.push_back(std::move(clip));
}

bool AnimationPlayer::HasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return current_ >= 0 && clip().name == name;
}

void AnimationPlayer::Play(std::string_view name) {
    const auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    if (it == clips_.end()) {
        log().Warning("AnimationPlayer on '" + gameObject()->name + "': no clip named '" + std::string(name) +
                      "'");
        return;
    }
    ++generation_;
    current_ = static_cast<int>(it - clips_.begin());
    SetIdle(false);
    playhead_ = 0;
    Bind();
    Apply(0);
    // Fires only the events at time 0, after the first pose is applied. It comes last because a
    // callback may already start another clip.
    FireEvents(0, 0, true);
}

// Leaves the targets at the values last applied and does not invoke onFinished.
void AnimationPlayer::Stop() {
    ++generation_;
    current_ = -1;
    SetIdle(true);  // nothing to play until the next clip
    bindings_.clear();
}

void AnimationPlayer::OnDisable() {
    Stop();
}

void AnimationPlayer::Bind() {
    bindings_.clear();
    const AnimationClip& c = clip();
    for (size_t i = 0; i < c.tracks.size(); ++i) {
        const AnimationTrack& track = c.tracks[i];
        GameObject* target = track.path.empty() ? gameObject() : gameObject()->Find(track.path);
        if (!target) {
            log().Warning("AnimationPlayer on '" + gameObject()->name + "': clip '" + c.name +
                          "' animates '" + track.path + "', which is not there");
            // Only this track is dropped; the rest of the clip still plays.
            continue;
        }
        CanvasGroup* group = nullptr;
        if (track.property == AnimatedProperty::Opacity) {
            group = target->GetComponent<CanvasGroup>();
            if (!group) group = target->AddComponent<CanvasGroup>();
        }
        // The track's index is stored because skipped tracks leave bindings_ shorter than the
        // track list.
        bindings_.push_back({target, group, i});
    }
}

void AnimationPlayer::Apply(double t) {
    const AnimationClip& c = clip();
    for (const Binding& b : bindings_) {
        GameObject* target = b.target.get();
        if (!target) continue;
        const AnimationTrack& track = c.tracks[b.track];
        const float v = track.curve.Evaluate(static_cast<float>(t));
        switch (track.property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY: {
                const bool x = track.property == AnimatedProperty::PositionX;
                if (RectTransform* r = target->rect()) {
                    (x ? r->anchoredPosition.x : r->anchoredPosition.y) = v;
                } else {
                    // Read, changed on one axis and written back, so the other axes keep their
                    // values.
                    Vec3 p = target->localPosition();
                    (x ? p.x : p.y) = v;
                    target->SetLocalPosition(p);
                }
                break;
            }
            case AnimatedProperty::ScaleX:
            case AnimatedProperty::ScaleY: {
                Vec3 s = target->localScale();
                (track.property == AnimatedProperty::ScaleX ? s.x : s.y) = v;
                target->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::Rotation:
                target->SetLocalRotation(v);
                break;
            case AnimatedProperty::Opacity:
                if (CanvasGroup* g = b.group.get()) g->alpha = v;
                break;
        }
    }
}

// Fires events after `from` up to and including `to`, or from `from` itself with includeStart.
// Without it both bounds are shifted by the same tolerance, so successive frames meet without gap
// or overlap: an event at 0.6 fires in the step 0.5 to 0.6 and not again in 0.6 to 0.7.
bool AnimationPlayer::FireEvents(double from, double to, bool includeStart) {
    const std::uint64_t generation = generation_;
    // The clip is looked up anew each round, since a callback may have stopped it or made clips_
    // move its storage.
    for (size_t i = 0; current_ >= 0 && i < clip().events.size(); ++i) {
        const double t = clip().events[i].time;
        const bool after = includeStart ? t >= from - kTolerance : t > from + kTolerance;
        if (!after || t > to + kTolerance) continue;
        // Copied: the callback may replace the clip it belongs to.
        const auto callback = clip().events[i].callback;
        if (callback) callback();
        if (generation_ != generation) return false;
    }
    return generation_ == generation;
}

void AnimationPlayer::Update() {
    if (current_ < 0) return;
    const double length = clip().Length();
    double from = playhead_;
    double now = playhead_ + ToSeconds(time().frameStep) * speed;
    if (!clip().loop) {
        if (now >= length - kTolerance) {
            playhead_ = length;
            Apply(length);
            // A callback that stopped or restarted playback has taken over, so this run does not
            // report its end.
            if (!FireEvents(from, length, false)) return;
            // The name is copied while there is still a current clip. Stop comes before
            // onFinished, so a handler can play the next clip without having it stopped here.
            const std::string finished = clip().name;
            Stop();
            onFinished.Invoke(finished);
            return;
        }
        playhead_ = now;
        Apply(now);
        FireEvents(from, now, false);
        return;
    }
    // A wrap subtracts the length, so with a length of 0 the loop below would never get any
    // further. Play has already applied time 0.
    if (length <= 0) return;
    bool includeStart = false;
    // One round for each end passed. With a length of 1, going from 0.9 to 2.3 fires 0.9 to 1,
    // then 0 to 1 with its start, and leaves 0 to 0.3 for the call after the loop.
    for (int wraps = 0; now >= length - kTolerance && wraps < kMaxWrapsPerFrame; ++wraps) {
        if (!FireEvents(from, length, includeStart)) return;
        // The tolerance lets `now` wrap slightly before the end, where the difference would be
        // just below 0.
        now = std::max(0.0, now - length);
        from = 0;
        includeStart = true;
    }
    // Stored only after the wraps, so a callback that called Play keeps its own fresh playhead.
    playhead_ = now;
    Apply(now);
    FireEvents(from, now, includeStart);
}

}  // namespace tritile
