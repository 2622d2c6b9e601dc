#include "tools/sounds/RewardSounds.h"

#include <algorithm>

#include "tools/sounds/FmVoice.h"
#include "tools/sounds/Mastering.h"
#include "tools/sounds/ModalVoice.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/NoiseVoice.h"
#include "tools/sounds/Pitch.h"
#include "tools/sounds/Reverb.h"
#include "tools/sounds/SweepVoice.h"

namespace tritile {

namespace {

std::size_t At(double seconds) {
    return SoundBuffer::FrameOf(seconds);
}

ModalVoice Bell() {
    return ModalVoice(
        {{1, 1.f, 0.5}, {2.0, 0.35f, 0.28}, {3.01, 0.15f, 0.15}, {4.16, 0.06f, 0.08}, {5.43, 0.03f, 0.05}});
}

}  // namespace

SoundBuffer RewardSounds::Star(int count) {
    constexpr double kLength = 1.1;
    constexpr int kNotes[] = {76, 79, 84};  // E, G, C: the three stars end on the home note
    const int note = kNotes[std::clamp(count, 1, 3) - 1];
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A soft thud as it lands, then the ring.
    out.Mix(SweepVoice({160, 55, 0.025, Envelope::Struck(0.002, 0.07)}).Render(0.4), 0, 0.5f);
    const ModalVoice bell = Bell();
    out.Mix(bell.Render(MidiHz(note), kLength), At(0.005), 0.55f);
    out.Mix(bell.Render(MidiHz(note + 12), kLength), At(0.005), 0.2f);
    FmVoice::Settings glint;
    glint.amp = Envelope::Struck(0.002, 0.09);
    glint.ratio = 3.5;
    glint.index = 1.5;
    glint.indexDecay = 0.04;
    out.Mix(FmVoice(glint).Render(MidiHz(note + 24), 0.4), At(0.01), 0.08f + 0.03f * count);
    Reverb::AddTo(out, 0.3f, {0.85, 0.3, 0.02});
    Mastering::FinishEffect(out, -3, 0.25);
    return out;
}

SoundBuffer RewardSounds::GiftOpen() {
    constexpr double kLength = 2.0;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // Paper sweeping open, a soft pop, then a shower of tiny bells running up a pentatonic scale over a
    // glowing chord.
    NoiseVoice::Settings paper;
    paper.amp = {0.25, 0.1, 0, 0.05};
    paper.held = 0.3;
    paper.fromHz = 600;
    paper.toHz = 6000;
    paper.sweep = 0.42;
    paper.q = 1.6;
    out.Mix(NoiseVoice(paper).Render(0.5, 3), 0, 0.9f);
    out.Mix(SweepVoice({320, 120, 0.015, Envelope::Struck(0.001, 0.03)}).Render(0.2), At(0.4), 0.35f);
    FmVoice::Settings glow;
    glow.amp = {0.12, 0.7, 0, 0.1};
    glow.ratio = 2;
    glow.index = 0.5;
    const FmVoice pad(glow);
    for (int note : {84, 88, 91, 95}) out.Mix(pad.Render(MidiHz(note), 1.2), At(0.42), 0.09f);
    const ModalVoice tinkle({{1, 1.f, 0.22}, {2.0, 0.25f, 0.12}, {3.0, 0.08f, 0.06}});
    // Two octaves of C pentatonic up, then a few steps back down as the shower settles.
    constexpr int kShower[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105, 103, 100, 98, 96, 93, 91};
    Noise chance(19);
    for (int i = 0; i < 16; ++i) {
        const double at = 0.42 + 0.05 * i + chance.Range(-0.01, 0.01);
        const auto gain = static_cast<float>(chance.Range(0.18, 0.32)) * (i < 10 ? 1.f : 0.7f);
        out.Mix(tinkle.Render(MidiHz(kShower[i]), kLength - at), At(at), gain);
    }
    Reverb::AddTo(out, 0.45f, {0.88, 0.3, 0.025});
    Mastering::FinishEffect(out, -3, 0.35);
    return out;
}

}  // namespace tritile
