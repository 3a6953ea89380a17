/*
 * Keeps the live guards as a linked stack: each guard points to the one that was innermost when it
 * was built, and the lookup walks outward until a fragment matches. The head is a plain global, so
 * guards must be destroyed in the reverse order of their construction.
 */
#include "support/expected_errors.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace pawtel::testing {
namespace {

const ExpectedErrors* innermost = nullptr;

}  // namespace

ExpectedErrors::ExpectedErrors(std::initializer_list<std::string> fragments)
    : fragments_(fragments), outer_(innermost) {
    innermost = this;
}

ExpectedErrors::~ExpectedErrors() {
    innermost = outer_;
}

bool ExpectedErrors::IsExpected(std::string_view line) {
    for (const ExpectedErrors* guard = innermost; guard != nullptr; guard = guard->outer_) {
        for (const std::string& fragment : guard->fragments_) {
            // Fragments match as plain substrings, and an empty one matches every line.
            if (line.find(fragment) != std::string_view::npos) {
                return true;
            }
        }
    }
    return false;
}

void FailOnUnexpectedErrors(const std::string& err) {
    std::string unexpected;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[error]") != std::string::npos && !ExpectedErrors::IsExpected(line)) {
            unexpected += line + "\n";
        }
    }
    if (!unexpected.empty()) {
        ADD_FAILURE() << "the game logged errors no test expects:\n" << unexpected;
    }
}

}  // namespace pawtel::testing
