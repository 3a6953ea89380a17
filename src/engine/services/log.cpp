/*
 * Routes each log line to one current sink, falling back to standard error when none is set. The
 * recording sink instead keeps copies of the lines so they can be searched.
 */
#include "engine/services/log.hpp"

#include <cstdio>

namespace pawtel {
namespace {

class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        // Indexed by the LogLevel value, so the names must follow the enum's order.
        static constexpr const char* LEVEL_NAMES[] = {"info", "warning", "error"};
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", LEVEL_NAMES[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

LogSink* currentSink = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) { GetSink()->Write(level, line); }

void Log::SetSink(LogSink* sink) { currentSink = sink; }

LogSink* Log::GetSink() { return currentSink != nullptr ? currentSink : &DefaultSink(); }

void RecordingLogSink::Write(LogLevel level, std::string_view line) { entries.push_back({level, std::string(line)}); }

bool RecordingLogSink::Contains(std::string_view text) const { return Count(text) > 0; }

size_t RecordingLogSink::Count(std::string_view text) const {
    size_t count = 0;
    for (const Entry& entry : entries) {
        // Counts matching lines, not occurrences: a line containing the text twice adds one.
        if (entry.line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

}  // namespace pawtel
