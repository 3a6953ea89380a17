#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pawtel::testing {

// An error line fails the test that caused it, whether the test logged it in its own process or
// a game it ran printed it on standard error, unless a live ExpectedErrors guard names it: while
// the guard lives, an error line that contains one of its fragments is what the test expects.
// Guards nest; the innermost one is asked first.
class ExpectedErrors {
  public:
    explicit ExpectedErrors(std::initializer_list<std::string> fragments);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    static bool IsExpected(std::string_view line);

  private:
    std::vector<std::string> fragments_;
    const ExpectedErrors* outer_;
};

// Fails the running test with the "[error]" lines of a game's standard error that no guard expects.
void FailOnUnexpectedErrors(const std::string& err);

}  // namespace pawtel::testing
