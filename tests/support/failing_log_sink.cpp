/*
 * Hooks the sinks into gtest. A listener installs the failing sink as each test starts and clears
 * it as the test ends; both sinks first pass the line on, then let the same check decide whether
 * it fails the test.
 */
#include "support/failing_log_sink.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/expected_errors.hpp"

namespace pawtel::testing {
namespace {

// Indexed by the numeric value of LogLevel, so the order here must follow the enum's.
constexpr const char* LEVEL_NAMES[] = {"info", "warning", "error"};

class InstallFailingLogSink : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { Log::SetSink(&sink_); }
    void OnTestEnd(const ::testing::TestInfo&) override { Log::SetSink(nullptr); }

  private:
    FailingLogSink sink_;
};

// Test programs share gtest's main, so the listener is appended while the program starts.
const bool INSTALLED = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InstallFailingLogSink);
    return true;
}();

void FailUnlessExpected(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !ExpectedErrors::IsExpected(line)) {
        ADD_FAILURE() << "an error was logged that the test does not expect: " << line;
    }
}

}  // namespace

void FailingLogSink::Write(LogLevel level, std::string_view line) {
    // A string_view need not end in a null, so the length is passed along with the data.
    std::fprintf(stderr, "[%s] %.*s\n", LEVEL_NAMES[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
    FailUnlessExpected(level, line);
}

void StrictRecordingLogSink::Write(LogLevel level, std::string_view line) {
    RecordingLogSink::Write(level, line);
    FailUnlessExpected(level, line);
}

}  // namespace pawtel::testing
