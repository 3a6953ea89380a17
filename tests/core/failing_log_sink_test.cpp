/*
 * Proves that an error line fails a test unless a live ExpectedErrors guard names a part of it,
 * both for lines logged in this process and for lines found in a game's printed output.
 * EXPECT_NONFATAL_FAILURE catches each provoked failure, so the test itself still passes.
 */
#include "support/failing_log_sink.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/services/log.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

TEST(FailingLogSinkTest, AnErrorLineFailsTheTestUnlessAGuardNamesIt) {
    EXPECT_NONFATAL_FAILURE(Log::Error("the floor is gone"),
                            "an error was logged that the test does not expect: the floor is gone");
    const testing::ExpectedErrors expected({"floor is gone"});
    Log::Error("the floor is gone");
    Log::Warning("warnings never fail a test");
    EXPECT_NONFATAL_FAILURE(Log::Error("the room is gone"), "the room is gone");
}

TEST(FailingLogSinkTest, AGameThatPrintedAnErrorLineFailsTheTestUnlessAGuardNamesIt) {
    EXPECT_NONFATAL_FAILURE(
        testing::FailOnUnexpectedErrors("[info] started\n[error] no hook\n[error] no room\n"),
        "[error] no hook\n[error] no room");
    // Guards nest and add up: outer names only the hook line and inner only the room line, so the
    // printed output below passes just because both are alive.
    const testing::ExpectedErrors outer({"no hook"});
    {
        const testing::ExpectedErrors inner({"no room"});
        testing::FailOnUnexpectedErrors("[error] no hook\n[error] no room\n");
    }
    // A guard expects its lines only while it lives.
    EXPECT_NONFATAL_FAILURE(testing::FailOnUnexpectedErrors("[error] no room\n"), "[error] no room");
}

}  // namespace
}  // namespace pawtel
