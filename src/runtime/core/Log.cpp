/*
 * Sends each log line to the current sink, by default a printer to stderr, and searches the lines
 * a capture has stored.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace tritile {

Logger::Logger()
    : sink_([](LogLevel level, std::string_view line) {
          const char* prefix = level == LogLevel::Error     ? "error: "
                               : level == LogLevel::Warning ? "warning: "
                                                            : "";
          // The length is passed because a string_view need not end in a null byte.
          std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
      }) {}

void Logger::Write(LogLevel level, std::string_view line) const {
    if (sink_) sink_(level, line);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace tritile
