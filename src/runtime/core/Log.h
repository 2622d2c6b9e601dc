#pragma once
// Diagnostic lines. Every scene owns a Logger; by default lines go to stderr, tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tritile {

enum class LogLevel { Info, Warning, Error };

class Logger {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Logger();  // writes to stderr
    explicit Logger(Sink sink) : sink_(std::move(sink)) {}

    void Info(std::string_view line) const { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) const { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) const { Write(LogLevel::Error, line); }
    void Write(LogLevel level, std::string_view line) const;

    void SetSink(Sink sink) { sink_ = std::move(sink); }

  private:
    Sink sink_;
};

// Collects the lines a logger writes, for tests and for the level tool.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    Logger::Sink AsSink() {
        return [this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); };
    }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace tritile
