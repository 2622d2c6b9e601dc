#pragma once
// A ping-pong echo: each repeat crosses to the other side, a little darker than the one before.
// Returns only the echoes.
#include <cstddef>
#include <vector>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class EchoDelay {
  public:
    EchoDelay(double seconds, double feedback, double damping = 0.3);

    // The echoes of a send (mono, or stereo summed), as a stereo buffer as long as the send.
    SoundBuffer Wet(const SoundBuffer& send);
    // The same for a send that repeats forever.
    SoundBuffer WetLooped(const SoundBuffer& send);

  private:
    std::vector<float> left_, right_;
    std::size_t at_ = 0;
    float feedback_, damping_;
    float storeLeft_ = 0, storeRight_ = 0;
};

}  // namespace tritile
