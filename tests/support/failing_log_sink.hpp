#pragma once

#include "engine/services/log.hpp"

namespace pawtel::testing {

// The log of every test program: lines go to standard error as in the game, and an error line
// that no ExpectedErrors guard names fails the running test at once, so the failure points at the
// code that logged it. A listener puts it in place before each test; a test that installs its own
// sink reads the lines it gets itself.
class FailingLogSink : public LogSink {
  public:
    void Write(LogLevel level, std::string_view line) override;
};

// What a fixture installs to read the lines its tests log: they are kept as a RecordingLogSink
// keeps them, and an error line that no ExpectedErrors guard names still fails the test.
class StrictRecordingLogSink : public RecordingLogSink {
  public:
    void Write(LogLevel level, std::string_view line) override;
};

}  // namespace pawtel::testing
