/*
 * Runs a Python script as a child process so a test can judge it by its exit code and its printed
 * text. RunHardeningTool finds the tool from RepoRoot, puts the game binary in front of the
 * arguments and hands both to RunPython.
 */
#pragma once

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace pawtel::testing {

struct ToolRun {
    int exitCode = -1;
    std::string out;
};

inline std::filesystem::path RepoRoot() {
    return std::filesystem::path(PAWTEL_SOURCE_RESOURCES).parent_path();
}

// Runs a Python script with its arguments and returns what it printed.
inline ToolRun RunPython(const std::filesystem::path& script, const std::string& arguments) {
    // Error output joins the normal output, so a Python traceback lands in the text the tests
    // print on failure.
    const std::string command = "python3 " + script.string() + " " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.out += buffer.data();
    }
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code to read, so it counts as -1, as a failed popen
    // does.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs one of tools/hardening/ on the game binary under test.
inline ToolRun RunHardeningTool(const std::string& tool, const std::string& arguments) {
    return RunPython(RepoRoot() / "tools" / "hardening" / tool,
                     std::string("--binary ") + PAWTEL_BINARY + " " + arguments);
}

inline bool HasPython() {
    return std::system("python3 -c 'import sqlite3' >/dev/null 2>&1") == 0;
}

}  // namespace pawtel::testing
