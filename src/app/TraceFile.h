#pragma once
// The trace sink of a traced run: one JSON object a line, the frame and the game time first, then the event's
// name and members:
//   {"frame":61,"time":1.017,"event":"pick","place":17,"face":4,"tray":[4]}
// The time has three decimals, fixed, so that traces compare as text on every machine.
#include <fstream>
#include <string>

#include "runtime/platform/EventTrace.h"

namespace tritile {

struct GameTime;

class TraceFile : public EventTrace {
  public:
    TraceFile(const std::string& path, const GameTime& time) : out_(path), time_(time) {}
    bool ok() const { return static_cast<bool>(out_); }

    void Write(std::string_view name, const Json& members) override;

    // One trace line, as written.
    static std::string Line(std::int64_t frame, Ticks now, std::string_view name, const Json& members);

  private:
    std::ofstream out_;
    const GameTime& time_;
};

}  // namespace tritile
