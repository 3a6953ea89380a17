#pragma once

#include <string>

namespace pawtel::testing {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game binary with the given extra arguments, feeding the script on standard input, and
// returns what it printed. An error line the game printed fails the test unless an ExpectedErrors
// guard names it (support/expected_errors.hpp). Without --headless it opens its window on the current
// display.
GameRun RunScript(const std::string& arguments, const std::string& script);
// The same with another build of the game (a Release binary, say).
GameRun RunScriptWith(const std::string& binary, const std::string& arguments, const std::string& script);
GameRun RunHeadless(const std::string& arguments, const std::string& script);
// Headless too, but the game opens the script file itself (--script FILE).
GameRun RunHeadlessScriptFile(const std::string& arguments, const std::string& scriptFile);
// A script kept with the tests, under tests/scripts: its path, and its text.
std::string TestScriptPath(const std::string& name);
std::string ReadTestScript(const std::string& name);

// A fresh, empty directory under the system's temporary folder, of this process alone; removed
// when the test program ends, unless one of its tests failed.
std::string FreshDirectory(const std::string& name);

}  // namespace pawtel::testing
