/*
 * Sends each log line to a rotating file and, depending on level and verbosity, to standard error,
 * through two separate spdlog loggers. The constructor builds both, and Write then picks between
 * them line by line. The file logger may be missing, so its uses are guarded, while the console
 * logger is used without a check.
 */
#include "platform/file_log_sink.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace pawtel {
namespace {

constexpr size_t MAX_LOG_BYTES = 5 * 1024 * 1024;
// spdlog counts only the rotated files here, so the one being written comes on top.
constexpr size_t KEPT_LOG_FILES = 3;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error rather than lost.
    return spdlog::level::err;
}

}  // namespace

FileLogSink::FileLogSink(const std::string& directory, bool verbose) : verbose_(verbose) {
    try {
        auto fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(directory + "/pawtel.log",
                                                                               MAX_LOG_BYTES, KEPT_LOG_FILES);
        file_ = std::make_shared<spdlog::logger>("pawtel-file", fileSink);
        file_->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        // Every line reaches the file at once: a killed run keeps its log to the last line, and
        // the game writes a few lines a minute.
        file_->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        // file_ stays null and logging goes on with the console alone; stderr is written directly
        // because console_ is not built yet.
        std::fprintf(stderr, "cannot write the log file in %s: %s\n", directory.c_str(), error.what());
    }
    console_ =
        std::make_shared<spdlog::logger>("pawtel-console", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    console_->set_pattern("[%l] %v");
}

FileLogSink::~FileLogSink() {
    if (file_) {
        file_->flush();
    }
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    const spdlog::level::level_enum spdLevel = ToSpdlog(level);
    if (file_) {
        // The line is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        file_->log(spdLevel, "{}", line);
    }
    if (verbose_ || level != LogLevel::Info) {
        console_->log(spdLevel, "{}", line);
    }
}

}  // namespace pawtel
