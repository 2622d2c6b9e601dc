#include "tools/sounds/Reverb.h"

#include <array>

namespace tritile {

namespace {

constexpr double kLongestTail = 12;  // seconds

// Mutually prime lengths (samples at 44.1 kHz) so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> kCombs = {1117, 1193, 1279, 1361, 1433, 1499, 1567, 1637};
constexpr std::array<std::size_t, 4> kAllpasses = {563, 439, 347, 223};
constexpr std::size_t kSpread = 29;
constexpr float kInputGain = 0.02f;
constexpr float kAllpassFeedback = 0.5f;

}  // namespace

Reverb::Reverb(Settings settings)
    : settings_(settings), pre_(SoundBuffer::FrameOf(settings.preDelay) + 1, 0.f) {
    for (Side* side : {&left_, &right_}) {
        const std::size_t extra = side == &right_ ? kSpread : 0;
        for (std::size_t n : kCombs) side->combs.push_back({std::vector<float>(n + extra, 0.f)});
        for (std::size_t n : kAllpasses) side->allpasses.push_back({std::vector<float>(n + extra, 0.f)});
    }
}

float Reverb::Step(Side& side, float in) const {
    const auto feedback = static_cast<float>(settings_.feedback);
    const auto damping = static_cast<float>(settings_.damping);
    float out = 0;
    for (Comb& c : side.combs) {
        const float delayed = c.line[c.at];
        c.store = delayed * (1 - damping) + c.store * damping;
        c.line[c.at] = in + c.store * feedback;
        if (++c.at == c.line.size()) c.at = 0;
        out += delayed;
    }
    for (Allpass& a : side.allpasses) {
        const float delayed = a.line[a.at];
        a.line[a.at] = out + delayed * kAllpassFeedback;
        if (++a.at == a.line.size()) a.at = 0;
        out = delayed - out;
    }
    return out;
}

SoundBuffer Reverb::Wet(const SoundBuffer& send) {
    SoundBuffer wet(2, send.frames());
    for (std::size_t i = 0; i < send.frames(); ++i) {
        float in = send.At(i, 0);
        if (send.channels() == 2) in = 0.5f * (in + send.At(i, 1));
        const float delayed = pre_[preAt_];
        pre_[preAt_] = in * kInputGain;
        if (++preAt_ == pre_.size()) preAt_ = 0;
        wet.At(i, 0) = Step(left_, delayed);
        wet.At(i, 1) = Step(right_, delayed);
    }
    return wet;
}

SoundBuffer Reverb::WetLooped(const SoundBuffer& send) {
    // Hearing the end of the loop first leaves in the hall what rings there when the loop comes round:
    // the last seconds of it are enough, as nothing rings for longer; a short loop goes round a few times.
    const std::size_t warm = SoundBuffer::FrameOf(kLongestTail);
    if (send.frames() >= warm)
        Wet(send.Last(warm));
    else if (send.frames() > 0)
        for (std::size_t heard = 0; heard < warm; heard += send.frames()) Wet(send);
    return Wet(send);
}

void Reverb::AddTo(SoundBuffer& sound, float wet, Settings settings) {
    Reverb reverb(settings);
    const SoundBuffer tail = reverb.Wet(sound);
    sound.Mix(tail, 0, wet);
}

}  // namespace tritile
