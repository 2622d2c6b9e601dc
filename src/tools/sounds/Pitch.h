#pragma once
// Notes by their MIDI number: 60 is middle C, 69 the A of 440 Hz.
#include <cmath>

namespace tritile {

inline double MidiHz(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}
inline double Decibels(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace tritile
