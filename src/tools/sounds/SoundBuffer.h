#pragma once
// The samples of one sound at 44.1 kHz, as floats where 1 is full scale; two channels are interleaved.
#include <cstddef>
#include <vector>

namespace tritile {

class SoundBuffer {
  public:
    static constexpr int kSampleRate = 44100;

    SoundBuffer() = default;
    SoundBuffer(int channels, std::size_t frames) : channels_(channels), samples_(frames * channels) {}
    static SoundBuffer Seconds(int channels, double seconds) { return {channels, FrameOf(seconds)}; }
    static std::size_t FrameOf(double seconds) {
        return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
    }

    int channels() const { return channels_; }
    std::size_t frames() const { return channels_ ? samples_.size() / channels_ : 0; }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    float& At(std::size_t frame, int channel = 0) { return samples_[frame * channels_ + channel]; }
    float At(std::size_t frame, int channel = 0) const { return samples_[frame * channels_ + channel]; }

    // Adds `source` from frame `at` on, scaled by `gain`; whatever falls past the end is dropped. A mono
    // source placed in a stereo buffer is panned with equal power, -1 left to 1 right.
    void Mix(const SoundBuffer& source, std::size_t at = 0, float gain = 1.f, float pan = 0.f);
    void Scale(float gain);
    // The last `count` frames, or all of them.
    SoundBuffer Last(std::size_t count) const;
    // Grows with silence or cuts the end.
    void Resize(std::size_t frames) { samples_.resize(frames * channels_); }

    float Peak() const;
    float Rms() const;

  private:
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace tritile
