#include "support/game_process.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "support/expected_errors.hpp"
#include "support/file_bytes.hpp"

namespace pawtel::testing {
namespace {

// The data directories a test program made, removed when it ends; kept when one of its tests
// failed, so the game's log and store can be read afterwards.
class MadeDirectories {
  public:
    ~MadeDirectories() {
        if (::testing::UnitTest::GetInstance()->Failed()) {
            return;
        }
        std::error_code ignored;
        for (const std::filesystem::path& directory : made_) {
            std::filesystem::remove_all(directory, ignored);
        }
    }
    void Add(const std::filesystem::path& directory) {
        if (std::find(made_.begin(), made_.end(), directory) == made_.end()) {
            made_.push_back(directory);
        }
    }

  private:
    std::vector<std::filesystem::path> made_;
};

MadeDirectories& Made() {
    static MadeDirectories made;
    return made;
}

}  // namespace

std::string FreshDirectory(const std::string& name) {
    // The process id keeps test programs that ctest runs side by side out of each other's folders.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("pawtel-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    Made().Add(directory);
    return directory.string();
}

namespace {

// Runs the game binary with its standard input read from a file holding standardInput.
GameRun RunGame(const std::string& binary, const std::string& arguments, const std::string& standardInput) {
    const std::filesystem::path work = FreshDirectory("process");
    const std::filesystem::path inputFile = work / "in.txt";
    std::ofstream(inputFile) << standardInput;
    const std::string command = binary + " " + arguments + " < " + inputFile.string() + " > " +
                                (work / "out.txt").string() + " 2> " + (work / "err.txt").string();
    const int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(work / "out.txt");
    run.err = ReadBytes(work / "err.txt");
    std::filesystem::remove_all(work);
    FailOnUnexpectedErrors(run.err);
    return run;
}

}  // namespace

GameRun RunScript(const std::string& arguments, const std::string& script) {
    return RunScriptWith(PAWTEL_BINARY, arguments, script);
}

GameRun RunScriptWith(const std::string& binary, const std::string& arguments, const std::string& script) {
    return RunGame(binary, "--script - " + arguments, script);
}

GameRun RunHeadless(const std::string& arguments, const std::string& script) {
    return RunScript("--headless " + arguments, script);
}

GameRun RunHeadlessScriptFile(const std::string& arguments, const std::string& scriptFile) {
    return RunGame(PAWTEL_BINARY, "--headless --script " + scriptFile + " " + arguments, "");
}

std::string TestScriptPath(const std::string& name) {
    return (std::filesystem::path(PAWTEL_SOURCE_RESOURCES) / ".." / "tests" / "scripts" / name).string();
}

std::string ReadTestScript(const std::string& name) {
    return ReadBytes(TestScriptPath(name));
}

}  // namespace pawtel::testing
