#include "tools/sounds/InterfaceSounds.h"

#include <algorithm>

#include "tools/sounds/Biquad.h"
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

void LowPass(SoundBuffer& sound, double hz) {
    Biquad low = Biquad::LowPass(hz);
    for (float& s : sound.samples()) s = low.Process(s);
}

}  // namespace

SoundBuffer InterfaceSounds::Button() {
    constexpr double kLength = 0.12;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A tock: a quick downward blip over a small hollow body, with a breath of contact noise.
    out.Mix(SweepVoice({1700, 1050, 0.006, Envelope::Struck(0.0008, 0.016)}).Render(kLength), 0, 0.8f);
    out.Mix(ModalVoice({{1, 0.4f, 0.024}, {2.6, 0.1f, 0.01}}).Render(430, kLength));
    NoiseVoice::Settings contact;
    contact.amp = Envelope::Struck(0.0003, 0.0025);
    contact.fromHz = contact.toHz = 3500;
    contact.q = 1.2;
    out.Mix(NoiseVoice(contact).Render(0.02, 11), 0, 0.5f);
    LowPass(out, 7000);  // soft, not sharp
    Mastering::FinishEffect(out, -9, 0.03);
    return out;
}

SoundBuffer InterfaceSounds::TileTouch() {
    constexpr double kLength = 0.3;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A porcelain piece set down on wood: the stiff plate's inharmonic modes ring briefly, the table
    // answers low, and the contact itself is a tick of noise.
    const ModalVoice plate({{1, 1.f, 0.065},
                            {2.32, 0.45f, 0.04},
                            {4.25, 0.25f, 0.022},
                            {6.63, 0.12f, 0.014},
                            {9.3, 0.05f, 0.009}});
    out.Mix(plate.Render(1480, kLength), 0, 0.6f);
    out.Mix(ModalVoice({{1, 1.f, 0.035}, {1.6, 0.35f, 0.02}}).Render(260, kLength), 0, 0.35f);
    NoiseVoice::Settings contact;
    contact.amp = Envelope::Struck(0.0002, 0.0015);
    contact.fromHz = contact.toHz = 6000;
    contact.q = 0.9;
    out.Mix(NoiseVoice(contact).Render(0.02, 23), 0, 0.6f);
    Reverb::AddTo(out, 0.12f, {0.7, 0.45, 0.005});
    Mastering::FinishEffect(out, -6, 0.06);
    return out;
}

SoundBuffer InterfaceSounds::TileCompleted(int comboStep) {
    const int lift = kComboSemitones * std::clamp(comboStep, 0, kComboSteps);
    constexpr double kLength = 1.4;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // Glass chimes running up a major triad to the octave, near-harmonic so they blend into one chord.
    const ModalVoice chime(
        {{1, 1.f, 0.55}, {2.0, 0.35f, 0.3}, {3.0, 0.15f, 0.18}, {4.2, 0.08f, 0.1}, {5.4, 0.04f, 0.07}});
    constexpr struct {
        double at;
        int note;
        float gain;
    } kRun[] = {{0.0, 84, 0.7f}, {0.06, 88, 0.75f}, {0.12, 91, 0.85f}, {0.19, 96, 0.5f}};
    for (const auto& n : kRun) out.Mix(chime.Render(MidiHz(n.note + lift), kLength - n.at), At(n.at), n.gain);
    // A brief metallic glint on top.
    FmVoice::Settings glint;
    glint.amp = Envelope::Struck(0.002, 0.12);
    glint.ratio = 3.5;
    glint.index = 2;
    glint.indexDecay = 0.05;
    out.Mix(FmVoice(glint).Render(MidiHz(103 + lift), 0.6), At(0.19), 0.15f);
    Reverb::AddTo(out, 0.35f, {0.85, 0.3, 0.02});
    Mastering::FinishEffect(out, -3, 0.25);
    return out;
}

SoundBuffer InterfaceSounds::TrayWarning() {
    constexpr double kLength = 0.42;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A soft square-ish buzz, a minor third down on the second beep: heard as "careful", not as a win.
    FmVoice::Settings beep;
    beep.amp = {0.004, 0.09, 0.5, 0.03};
    beep.ratio = 1;
    beep.index = 1.2;
    beep.indexDecay = 0.2;
    out.Mix(FmVoice(beep).Render(MidiHz(76), 0.1), 0, 0.6f);
    out.Mix(FmVoice(beep).Render(MidiHz(73), 0.14), At(0.17), 0.6f);
    LowPass(out, 4000);
    Mastering::FinishEffect(out, -7, 0.05);
    return out;
}

SoundBuffer InterfaceSounds::GoldEarn() {
    constexpr double kLength = 1.0;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A few coins dropping onto each other: thin metal discs, each a little different in size.
    constexpr struct {
        double at;
        float gain;
    } kClinks[] = {{0.0, 1.f}, {0.075, 0.8f}, {0.14, 0.9f}, {0.235, 0.6f}, {0.31, 0.7f}, {0.42, 0.45f}};
    Noise chance(7);
    std::uint64_t seed = 100;
    for (const auto& c : kClinks) {
        const double size = chance.Range(0.85, 1.15);
        const ModalVoice coin({{1, 1.f, 0.12 * size},
                               {1.43, 0.7f, 0.09 * size},
                               {2.17, 0.5f, 0.06 * size},
                               {2.83, 0.35f, 0.05 * size},
                               {3.6, 0.2f, 0.035 * size}});
        out.Mix(coin.Render(3000 / size, kLength - c.at), At(c.at), 0.5f * c.gain);
        NoiseVoice::Settings tick;
        tick.amp = Envelope::Struck(0.0002, 0.001);
        tick.fromHz = tick.toHz = 7000;
        out.Mix(NoiseVoice(tick).Render(0.01, ++seed), At(c.at), 0.4f * c.gain);
    }
    Reverb::AddTo(out, 0.2f, {0.75, 0.4, 0.01});
    Mastering::FinishEffect(out, -4, 0.2);
    return out;
}

}  // namespace tritile
