/*
 * Splices an event's members into a head printed by hand, which keeps frame and time first and the
 * time's decimals fixed.
 */
#include "app/TraceFile.h"

#include <cstdio>

#include "runtime/core/GameTime.h"

namespace tritile {

std::string TraceFile::Line(std::int64_t frame, Ticks now, std::string_view name, const Json& members) {
    char head[64];
    std::snprintf(head, sizeof head,
                  "{\"frame\":%lld,\"time\":%.3f,\"event\":", static_cast<long long>(frame), ToSeconds(now));
    // Dumped through Json so the name gets quotes and escapes; members {"face":4} then append as
    // ,"face":4} and close the object themselves.
    std::string line = head + Json(std::string(name)).dump();
    if (members.is_object() && !members.empty()) {
        const std::string rest = members.dump();
        line += ',';
        line.append(rest, 1, std::string::npos);  // the members without their opening brace
    } else {
        line += '}';
    }
    return line;
}

void TraceFile::Write(std::string_view name, const Json& members) {
    out_ << Line(time_.frameCount, time_.now, name, members) << '\n';
    out_.flush();  // a crash keeps the events up to it
}

}  // namespace tritile
