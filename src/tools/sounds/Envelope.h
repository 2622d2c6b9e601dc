#pragma once
// The loudness of a note over time: a smooth rise, an exponential fall towards the sustain level while the
// note is held, and a smooth fall to silence once it is let go. Every joint is continuous, so no click.
namespace tritile {

struct Envelope {
    double attack = 0.002;  // seconds to full level
    double decay = 0.3;     // time constant of the fall towards `sustain`
    double sustain = 0;     // level while held, 0 to 1
    double release = 0.05;  // seconds from the level at let-go to silence

    // A struck sound: rises in `attack`, then falls away with time constant `decay`.
    static Envelope Struck(double attack, double decay) { return {attack, decay, 0, 0.05}; }

    // `held`: when the note is let go, from its start.
    double At(double t, double held) const;
    // Seconds until the note is silent.
    double Length(double held) const { return held + release; }
};

}  // namespace tritile
