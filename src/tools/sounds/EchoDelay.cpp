#include "tools/sounds/EchoDelay.h"

#include <algorithm>

namespace tritile {

namespace {

constexpr double kLongestTail = 12;  // seconds

}  // namespace

EchoDelay::EchoDelay(double seconds, double feedback, double damping)
    : left_(std::max<std::size_t>(1, SoundBuffer::FrameOf(seconds)), 0.f),
      right_(left_.size(), 0.f),
      feedback_(static_cast<float>(feedback)),
      damping_(static_cast<float>(damping)) {}

SoundBuffer EchoDelay::Wet(const SoundBuffer& send) {
    SoundBuffer wet(2, send.frames());
    for (std::size_t i = 0; i < send.frames(); ++i) {
        float in = send.At(i, 0);
        if (send.channels() == 2) in = 0.5f * (in + send.At(i, 1));
        const float outLeft = left_[at_];
        const float outRight = right_[at_];
        storeLeft_ = outLeft * (1 - damping_) + storeLeft_ * damping_;
        storeRight_ = outRight * (1 - damping_) + storeRight_ * damping_;
        left_[at_] = in + storeRight_ * feedback_;
        right_[at_] = storeLeft_ * feedback_;
        if (++at_ == left_.size()) at_ = 0;
        wet.At(i, 0) = outLeft;
        wet.At(i, 1) = outRight;
    }
    return wet;
}

SoundBuffer EchoDelay::WetLooped(const SoundBuffer& send) {
    // Hearing the end of the loop first leaves in the line what rings there when the loop comes round:
    // the last seconds of it are enough, as nothing rings for longer; a short loop goes round a few times.
    const std::size_t warm = SoundBuffer::FrameOf(kLongestTail);
    if (send.frames() >= warm)
        Wet(send.Last(warm));
    else if (send.frames() > 0)
        for (std::size_t heard = 0; heard < warm; heard += send.frames()) Wet(send);
    return Wet(send);
}

}  // namespace tritile
