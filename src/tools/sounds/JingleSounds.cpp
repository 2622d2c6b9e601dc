/*
 * Builds four mono jingles by laying rendered voices over one another in a buffer of fixed length.
 * Note numbers go through MidiHz to a voice's Render, and Mix adds the result at the frame At
 * gives for its start time. Reverb and then the mastering finish work on the whole mix, so a new
 * layer belongs before both.
 */
#include "tools/sounds/JingleSounds.h"

#include "tools/sounds/Biquad.h"
#include "tools/sounds/FmVoice.h"
#include "tools/sounds/Mastering.h"
#include "tools/sounds/ModalVoice.h"
#include "tools/sounds/NoiseVoice.h"
#include "tools/sounds/Pitch.h"
#include "tools/sounds/PluckVoice.h"
#include "tools/sounds/Reverb.h"

namespace tritile {

namespace {

std::size_t At(double seconds) {
    return SoundBuffer::FrameOf(seconds);
}

// Start and hold are in seconds from the jingle's and the note's beginning. StartPlay sets its own
// lengths, so its notes leave `held` at 0.
struct Note {
    double at;
    int note;
    double held;
    float gain;
};

// Mallet on wooden bars: the marimba's overtones sit near 4 and 10 times the note.
ModalVoice Marimba() {
    return ModalVoice({{1, 1.f, 0.4}, {3.93, 0.3f, 0.08}, {9.2, 0.06f, 0.03}});
}

FmVoice Brass(double vibratoCents) {
    FmVoice::Settings s;
    s.amp = {0.025, 0.35, 0.75, 0.14};
    s.ratio = 1;
    s.index = 2.4;
    // A floor of 1 cancels the index's own decay, leaving loudness alone to set the brightness: at
    // the 0.75 sustain the index is 2.4 * 0.75 = 1.8.
    s.indexFloor = 1;
    s.indexFollowsAmp = true;
    s.vibratoCents = vibratoCents;
    s.vibratoDelay = 0.25;
    return FmVoice(s);
}

}  // namespace

SoundBuffer JingleSounds::StartPlay() {
    constexpr double kLength = 1.3;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // Up the major triad and onto a bright chord, mallets doubled by a soft electric piano.
    const ModalVoice mallet = Marimba();
    FmVoice::Settings keys;
    keys.amp = Envelope::Struck(0.003, 0.35);
    keys.ratio = 1;
    keys.index = 1.2;
    keys.indexDecay = 0.15;
    const FmVoice piano(keys);
    // The last three notes share the start 0.45 and form the closing chord, its top note twice as
    // loud as the other two.
    constexpr Note kTune[] = {{0.0, 67, 0, 0.7f},  {0.1, 72, 0, 0.7f},  {0.2, 76, 0, 0.75f},
                              {0.3, 79, 0, 0.8f},  {0.45, 84, 0, 0.9f}, {0.45, 76, 0, 0.45f},
                              {0.45, 79, 0, 0.45f}};
    for (const Note& n : kTune) {
        // Rendering for kLength - n.at lets a mallet ring exactly to the end of the buffer: the
        // note at 0.45 gets 0.85 s.
        out.Mix(mallet.Render(MidiHz(n.note), kLength - n.at), At(n.at), 0.5f * n.gain);
        out.Mix(piano.Render(MidiHz(n.note), 0.5), At(n.at), 0.3f * n.gain);
    }
    const PluckVoice bass({1.2, 0.35, 0.004, 0.1});
    out.Mix(bass.Render(MidiHz(48), kLength - 0.45, 5), At(0.45), 0.6f);
    NoiseVoice::Settings shake;
    shake.amp = Envelope::Struck(0.004, 0.03);
    shake.fromHz = shake.toHz = 7500;
    shake.q = 0.8;
    // A different last argument for each shake keeps the four bursts from being one repeated
    // noise.
    for (int i = 0; i < 4; ++i) out.Mix(NoiseVoice(shake).Render(0.12, 40 + i), At(0.1 * i), 0.15f);
    Reverb::AddTo(out, 0.2f, {0.8, 0.35, 0.015});
    Mastering::FinishEffect(out, -3, 0.3);
    return out;
}

SoundBuffer JingleSounds::SecondChance() {
    constexpr double kLength = 1.9;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A harp climbs a major chord and opens onto a soft swelling chord with a bell above: hope, not alarm.
    const PluckVoice harp({2.0, 0.6, 0.002, 0.15});
    constexpr int kClimb[] = {67, 71, 74, 79, 83};
    // Strings enter 0.09 s apart, the last at 0.36, with gains growing from 0.35 to 0.55.
    for (int i = 0; i < 5; ++i)
        out.Mix(harp.Render(MidiHz(kClimb[i]), kLength - 0.09 * i, 60 + i), At(0.09 * i), 0.35f + 0.05f * i);
    FmVoice::Settings swell;
    // The slow 0.35 s attack makes the chord swell. Held for 0.8 s with a 0.5 s release, it starts
    // at 0.45 and is silent by 1.75, inside the 1.9 s buffer.
    swell.amp = {0.35, 0.6, 0.6, 0.5};
    swell.ratio = 2;
    swell.index = 0.6;
    swell.indexDecay = 1;
    swell.vibratoCents = 6;
    const FmVoice pad(swell);
    for (int note : {67, 71, 74, 81}) out.Mix(pad.Render(MidiHz(note), 0.8), At(0.45), 0.18f);
    const ModalVoice bell({{1, 1.f, 0.5}, {2.0, 0.3f, 0.3}, {3.0, 0.12f, 0.15}});
    out.Mix(bell.Render(MidiHz(91), kLength - 0.5), At(0.5), 0.3f);
    Reverb::AddTo(out, 0.35f, {0.86, 0.35, 0.02});
    Mastering::FinishEffect(out, -3, 0.35);
    return out;
}

SoundBuffer JingleSounds::Win() {
    constexpr double kLength = 2.3;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // A brass call up to the fifth, a turn, and a held major chord over a drum, sparkles falling in.
    constexpr Note kCall[] = {{0.0, 67, 0.1, 0.7f},   {0.13, 72, 0.1, 0.75f},  {0.26, 76, 0.1, 0.8f},
                              {0.39, 79, 0.26, 0.9f}, {0.72, 76, 0.11, 0.75f}, {0.87, 79, 0.95, 1.f},
                              {0.87, 76, 0.95, 0.5f}, {0.87, 72, 0.95, 0.5f},  {0.87, 48, 0.95, 0.45f}};
    const FmVoice lead = Brass(12);
    const FmVoice chorus = Brass(9);
    for (const Note& n : kCall) {
        out.Mix(lead.Render(MidiHz(n.note), n.held), At(n.at), 0.35f * n.gain);
        // The second brass asks for 0.08 of a semitone more and enters 6 ms later, so the pair
        // sounds like two players instead of one louder one.
        out.Mix(chorus.Render(MidiHz(n.note + 0.08), n.held), At(n.at + 0.006), 0.25f * n.gain);
    }
    const ModalVoice drum({{1, 1.f, 0.3}, {1.5, 0.4f, 0.16}, {1.98, 0.2f, 0.1}});
    out.Mix(drum.Render(MidiHz(36), kLength - 0.87), At(0.87), 0.5f);
    NoiseVoice::Settings cymbal;
    cymbal.amp = Envelope::Struck(0.002, 0.45);
    cymbal.fromHz = cymbal.toHz = 8000;
    cymbal.q = 0.6;
    out.Mix(NoiseVoice(cymbal).Render(kLength - 0.87, 77), At(0.87), 0.12f);
    const ModalVoice sparkle({{1, 1.f, 0.35}, {2.0, 0.3f, 0.2}, {3.0, 0.1f, 0.1}});
    constexpr int kSparkles[] = {96, 91, 88, 96, 100};
    for (int i = 0; i < 5; ++i)
        out.Mix(sparkle.Render(MidiHz(kSparkles[i]), kLength - 0.95 - 0.09 * i), At(0.95 + 0.09 * i), 0.12f);
    Reverb::AddTo(out, 0.3f, {0.86, 0.3, 0.02});
    Mastering::FinishEffect(out, -2, 0.35);
    return out;
}

SoundBuffer JingleSounds::GameOver() {
    constexpr double kLength = 2.3;
    SoundBuffer out = SoundBuffer::Seconds(1, kLength);
    // Three steps down by semitones and a last note that sags and wavers: a soft-voiced "aww", sympathy
    // rather than a buzzer.
    FmVoice::Settings voice;
    voice.amp = {0.05, 0.4, 0.8, 0.12};
    voice.ratio = 1;
    voice.index = 1.6;
    voice.indexFloor = 1;
    voice.indexFollowsAmp = true;
    // FmVoice takes its settings by value, so the changes to `voice` below shape `last` and leave
    // `step` as it is.
    const FmVoice step(voice);
    voice.amp.release = 0.45;
    voice.vibratoCents = 22;
    voice.vibratoHz = 4.8;
    voice.vibratoDelay = 0.2;
    // The last note lasts 0.8 + 0.45 = 1.25 s, so from 0.3 s on it has 0.95 s to sink by almost a
    // semitone.
    voice.bendCents = -90;
    voice.bendAfter = 0.3;
    const FmVoice last(voice);
    constexpr Note kSteps[] = {{0.0, 67, 0.3, 1.f}, {0.37, 66, 0.3, 0.95f}, {0.74, 65, 0.3, 0.9f}};
    // The voices are gathered apart from `out` so that the vowel filters hear their sum as one
    // voice.
    SoundBuffer sung = SoundBuffer::Seconds(1, kLength);
    for (const Note& n : kSteps) {
        sung.Mix(step.Render(MidiHz(n.note), n.held), At(n.at), n.gain);
        sung.Mix(step.Render(MidiHz(n.note - 12), n.held), At(n.at), 0.3f * n.gain);
    }
    // Keeps the 0.37 s spacing of the steps. The line below doubles it an octave down at 0.3 of
    // its gain, as the loop does for the others.
    sung.Mix(last.Render(MidiHz(64), 0.8), At(1.11), 0.9f);
    sung.Mix(last.Render(MidiHz(52), 0.8), At(1.11), 0.27f);
    // The vowel: two formant bands of an open "ah", over a little of the plain voice.
    Biquad first = Biquad::BandPass(700, 2.5), second = Biquad::BandPass(1150, 3.5);
    // Both filters carry state from sample to sample, so each must get every sample once and in
    // order.
    for (std::size_t i = 0; i < sung.frames(); ++i) {
        const float x = sung.At(i);
        out.At(i) = 0.35f * x + 1.2f * first.Process(x) + 0.6f * second.Process(x);
    }
    Reverb::AddTo(out, 0.3f, {0.84, 0.45, 0.02});
    Mastering::FinishEffect(out, -5, 0.3);
    return out;
}

}  // namespace tritile
