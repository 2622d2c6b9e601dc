#pragma once
// Where the game's events go when a run is traced: one call per event, with its name and a few members.
// The sink adds the frame and the game time. Untraced scenes have no sink and each call costs one lookup:
//
//   TraceEvent(scene(), "popup_open", {{"id", id}});
#include <string_view>

#include "runtime/core/Scene.h"
#include "runtime/platform/Json.h"

namespace tritile {

class EventTrace {
  public:
    virtual ~EventTrace() = default;
    // `members` is a JSON object (or null for none); its member names are part of the trace's format.
    virtual void Write(std::string_view name, const Json& members) = 0;
};

inline void TraceEvent(const Scene& scene, std::string_view name, const Json& members = nullptr) {
    if (EventTrace* trace = scene.Service<EventTrace>()) trace->Write(name, members);
}

}  // namespace tritile
