/*
 * Renders the whole piece offline from fixed tables of chords and notes. Each part adds its notes
 * to three shared buses: a stereo dry mix and mono sends to the echo and the hall. The buses are
 * longer than the loop so that late notes can ring out, and are then folded to loop length before
 * the effects run. Echo feeds both the hall and the mix, so it has to be computed before the
 * reverb. Levelling comes last, on the full sum.
 */
#include "tools/sounds/MusicLoop.h"

#include <array>
#include <cstdint>

#include "tools/sounds/EchoDelay.h"
#include "tools/sounds/FmVoice.h"
#include "tools/sounds/Mastering.h"
#include "tools/sounds/ModalVoice.h"
#include "tools/sounds/NoiseVoice.h"
#include "tools/sounds/PadVoice.h"
#include "tools/sounds/Pitch.h"
#include "tools/sounds/PluckVoice.h"
#include "tools/sounds/Reverb.h"
#include "tools/sounds/SweepVoice.h"

namespace tritile {

namespace {

// Frames past this margin have no room on the buses, so a part with longer notes needs a larger
// value.
constexpr double kTail = 8;  // seconds that any note or echo may ring past the end

// MIDI numbers; the pads play the tones as written and the plucks play them an octave up.
struct Chord {
    int bass;
    std::array<int, 4> tones;
};

// Eight bars in C, played three times: Cmaj7 Am7 Fmaj7 G6 Em7 Am7 Dm9 G7sus4.
constexpr std::array<Chord, 8> kChords = {{{48, {52, 55, 59, 64}},
                                           {45, {52, 55, 60, 64}},
                                           {41, {53, 57, 60, 64}},
                                           {43, {55, 59, 62, 64}},
                                           {40, {52, 55, 59, 62}},
                                           {45, {52, 57, 60, 67}},
                                           {38, {53, 57, 60, 64}},
                                           {43, {53, 55, 60, 62}}}};

// Bars and beats count from zero, and `beats` is the written length, which the melody shortens
// slightly.
struct Note {
    int bar;
    double beat;
    double beats;
    int note;
};

// A tune for the first sixteen bars, a few long notes after, and four bars of rest that breathe
// before the loop comes round.
constexpr Note kTune[] = {
    {0, 0, 1.5, 76},   {0, 1.5, 0.5, 74},  {0, 2, 1, 72},     {0, 3, 1, 67},  {1, 0, 1.5, 69},
    {1, 1.5, 0.5, 72}, {1, 2, 2, 76},      {2, 0, 1, 77},     {2, 1, 1, 76},  {2, 2, 1, 72},
    {2, 3, 1, 69},     {3, 0, 1.5, 71},    {3, 1.5, 0.5, 74}, {3, 2, 2, 67},  {4, 0, 1.5, 79},
    {4, 1.5, 0.5, 76}, {4, 2, 1, 71},      {4, 3, 1, 74},     {5, 0, 1, 72},  {5, 1, 1, 76},
    {5, 2, 2, 81},     {6, 0, 1.5, 77},    {6, 1.5, 0.5, 76}, {6, 2, 1, 74},  {6, 3, 1, 72},
    {7, 0, 3, 74},     {8, 0, 2, 79},      {8, 2, 1, 76},     {8, 3, 1, 79},  {9, 0, 1.5, 81},
    {9, 1.5, 0.5, 79}, {9, 2, 2, 76},      {10, 0, 1, 77},    {10, 1, 1, 81}, {10, 2, 2, 84},
    {11, 0, 1.5, 83},  {11, 1.5, 0.5, 81}, {11, 2, 2, 79},    {12, 0, 1, 76}, {12, 1, 1, 79},
    {12, 2, 1.5, 83},  {12, 3.5, 0.5, 81}, {13, 0, 1, 79},    {13, 1, 1, 76}, {13, 2, 2, 72},
    {14, 0, 1, 74},    {14, 1, 1, 77},     {14, 2, 1, 81},    {14, 3, 1, 79}, {15, 0, 2, 79},
    {15, 2, 1, 77},    {15, 3, 1, 74},     {16, 0, 4, 76},    {17, 0, 4, 72}, {18, 0, 2, 69},
    {18, 2, 2, 72},    {19, 0, 4, 71}};

// Seconds from the start of the loop, with four beats to a bar: bar 2, beat 2.5 is 10.5 beats, or
// 7 s.
constexpr double Time(int bar, double beat) {
    return (bar * 4 + beat) * MusicLoop::kBeat;
}
std::size_t At(double seconds) {
    return SoundBuffer::FrameOf(seconds);
}

// Where each part goes: a dry mix, and sends to the echo and the hall.
struct Buses {
    // All three have the same length, so one start time fits each of them and they wrap alike.
    SoundBuffer dry = SoundBuffer::Seconds(2, MusicLoop::kLength + kTail);
    SoundBuffer echo = SoundBuffer::Seconds(1, MusicLoop::kLength + kTail);
    SoundBuffer hall = SoundBuffer::Seconds(1, MusicLoop::kLength + kTail);

    // The sends are scaled by the part's own gain, so changing a part's level keeps its balance of
    // dry sound to effects.
    void Add(const SoundBuffer& sound, double at, float gain, float pan, float toHall, float toEcho = 0) {
        dry.Mix(sound, At(at), gain, pan);
        if (toHall > 0) hall.Mix(sound, At(at), gain * toHall);
        if (toEcho > 0) echo.Mix(sound, At(at), gain * toEcho);
    }
};

void Pads(Buses& buses) {
    // A third of the loop is 8 bars, about 21.3 s, so the filter sweep makes exactly three turns
    // and meets itself at the joint. It also lines up with each pass through the chords.
    const PadVoice pad({{0.9, 1.6, 0.7, 1.3}, 7, 950, 0.35, MusicLoop::kLength / 3});
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        const double at = Time(bar, 0);
        // The extra 0.2 s holds a chord slightly into the next bar, so the two overlap.
        for (int tone : kChords[bar % 8].tones)
            buses.Add(pad.Render(MidiHz(tone), 4 * MusicLoop::kBeat + 0.2, at), at, 0.07f, 0, 0.6f);
    }
}

// Plays the chord's bass on beats 0 and 2.5, where the kick also falls, and sends nothing to the
// echo or hall, which keeps the low end dry.
void Bass(Buses& buses) {
    FmVoice::Settings s;
    s.amp = {0.012, 0.7, 0.45, 0.25};
    s.ratio = 1;
    s.index = 0.5;
    s.indexDecay = 0.2;
    const FmVoice bass(s);
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        const double hz = MidiHz(kChords[bar % 8].bass);
        buses.Add(bass.Render(hz, 2.2 * MusicLoop::kBeat), Time(bar, 0), 0.13f, 0, 0);
        buses.Add(bass.Render(hz, 1.2 * MusicLoop::kBeat), Time(bar, 2.5), 0.09f, 0, 0);
    }
}

// Walks up and down the chord in half-beat steps, swapping sides on each one.
void Plucks(Buses& buses) {
    const PluckVoice pluck({1.6, 0.35, 0.004, 0.15});
    constexpr int kPattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
    constexpr float kAccent[] = {1, 0.6f, 0.8f, 0.6f, 0.9f, 0.6f, 0.8f, 0.6f};
    std::uint64_t seed = 1000;
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            // The pattern holds indices into the chord's tones, not pitches: bar 0, step 2 picks
            // tone 59 and plays 71.
            const int note = kChords[bar % 8].tones[kPattern[step]] + 12;
            const float pan = step % 2 ? 0.35f : -0.35f;
            // A new seed for each note gives each its own noise burst, while the fixed starting
            // value keeps the render repeatable.
            buses.Add(pluck.Render(MidiHz(note), 1.4, ++seed), Time(bar, 0.5 * step), 0.6f * kAccent[step],
                      pan, 0.5f);
        }
    }
}

// The only part that feeds the echo; the table gives its notes absolute places, so it does not
// follow the chord cycle by itself.
void Melody(Buses& buses) {
    FmVoice::Settings s;
    s.amp = {0.006, 1.1, 0.3, 0.35};
    s.ratio = 1;
    s.index = 1.3;
    s.indexDecay = 0.25;
    s.indexFloor = 0.15;
    s.vibratoCents = 5;
    s.vibratoDelay = 0.35;
    const FmVoice keys(s);
    // Only 95% of the written length is passed on, so 1.5 beats, or 1 s, becomes 0.95 s.
    for (const Note& n : kTune)
        buses.Add(keys.Render(MidiHz(n.note), n.beats * MusicLoop::kBeat * 0.95), Time(n.bar, n.beat), 0.2f,
                  0.1f, 0.6f, 0.35f);
}

// Layers enter and leave by bar: kick in bars 0 to 19, rim in 4 to 19, shaker throughout, so the
// last four bars thin out before the loop returns.
void Percussion(Buses& buses) {
    const SweepVoice kick({110, 48, 0.04, Envelope::Struck(0.002, 0.16)});
    NoiseVoice::Settings shake;
    shake.amp = Envelope::Struck(0.008, 0.035);
    // Equal ends mean no sweep, so the voice skips retuning its filter.
    shake.fromHz = shake.toHz = 7000;
    shake.q = 0.9;
    const NoiseVoice shaker(shake);
    const ModalVoice rim({{1, 1.f, 0.035}, {2.3, 0.4f, 0.02}, {4.1, 0.15f, 0.012}});
    std::uint64_t seed = 5000;
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        if (bar < 20) {
            buses.Add(kick.Render(0.6), Time(bar, 0), 0.22f, 0, 0);
            buses.Add(kick.Render(0.6), Time(bar, 2.5), 0.12f, 0, 0);
        }
        if (bar >= 4 && bar < 20)
            for (double beat : {1.0, 3.0})
                buses.Add(rim.Render(820, 0.25), Time(bar, beat), 0.06f, -0.3f, 0.4f);
        for (int step = 0; step < 8; ++step) {
            // Odd steps fall between the beats and are twice as loud as those on them.
            const float gain = step % 2 ? 0.05f : 0.025f;
            buses.Add(shaker.Render(0.2, ++seed), Time(bar, 0.5 * step), gain, 0.4f, 0.3f);
        }
    }
}

}  // namespace

SoundBuffer MusicLoop::Render() {
    Buses buses;
    Pads(buses);
    Bass(buses);
    Plucks(buses);
    Melody(buses);
    Percussion(buses);

    const std::size_t loop = At(kLength);
    // Folding must come before the effects, whose looped versions treat the send as one full
    // period of the repeat.
    Mastering::Wrap(buses.dry, loop);
    Mastering::Wrap(buses.echo, loop);
    Mastering::Wrap(buses.hall, loop);
    // Dotted-eighth echoes; they go on into the hall too.
    const SoundBuffer echoes = EchoDelay(0.75 * kBeat, 0.35, 0.35).WetLooped(buses.echo);
    // Must precede the reverb below, or the echoes would get no hall.
    buses.hall.Mix(echoes, 0, 0.5f);
    SoundBuffer mix = std::move(buses.dry);
    mix.Mix(echoes, 0, 0.5f);
    // The 64 s send exceeds the reverb's 12 s warm-up, so just its last 12 s are played in first.
    mix.Mix(Reverb({0.86, 0.4, 0.03}).WetLooped(buses.hall), 0, 0.8f);
    // Anything mixed in after this would shift the level and could pass the ceiling.
    Mastering::FinishLoop(mix, -18, -1.5);
    return mix;
}

}  // namespace tritile
