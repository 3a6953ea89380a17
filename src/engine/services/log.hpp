#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

enum class LogLevel { Info, Warning, Error };

// Where log lines go. The game installs a file-and-console sink at start; tests install a
// RecordingLogSink to check the exact lines a failure writes.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class... Args>
    static void InfoF(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void WarningF(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void ErrorF(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);
    // nullptr restores the default sink (standard error).
    static void SetSink(LogSink* sink);
    static LogSink* GetSink();
};

// Keeps every line in memory; tests read `lines` or ask Contains.
class RecordingLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string line;
    };

    void Write(LogLevel level, std::string_view line) override;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;
};

// Installs a sink for the lifetime of a scope and restores the previous one.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink* sink) : previous_(Log::GetSink()) { Log::SetSink(sink); }
    ~ScopedLogSink() { Log::SetSink(previous_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous_;
};

}  // namespace pawtel
