#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path SCRIPTS = fs::path(PAWTEL_SOURCE_RESOURCES) / ".." / "tests" / "scripts";

struct GameRun {
    std::vector<std::string> lines;
    int status = -1;
};

GameRun RunGame(const fs::path& dataDir, const fs::path& script, const std::string& extra) {
    const std::string command = std::string(PAWTEL_BINARY) + " --headless --data-dir " + dataDir.string() +
                                " --script " + script.string() + " " + extra + " 2>/dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 1 << 16> buffer{};
    std::string output;
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    run.status = pclose(pipe);
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        run.lines.push_back(line);
    }
    return run;
}

std::vector<Json> States(const GameRun& run) {
    std::vector<Json> states;
    for (const std::string& line : run.lines) {
        if (!line.empty() && line.front() == '{') {
            states.push_back(Json::parse(line));
        }
    }
    return states;
}

// What a restart must bring back: everything but the frame count, the windows on show and what
// the scene shows at the moment (the porter's load, the camera), which is rebuilt at start.
Json Saved(Json state) {
    for (const char* field : {"frame", "gameState", "windows", "scene", "camera", "focus"}) {
        state.erase(field);
    }
    return state;
}

TEST(EconomyLoopTest, EveryValueComesBackAfterAQuit) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("pawtel-economy-loop-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);

    const GameRun first = RunGame(dataDir, SCRIPTS / "economy_loop_first.txt", "");
    ASSERT_EQ(first.status, 0);
    for (const std::string& line : first.lines) {
        if (line.front() != '{') {
            EXPECT_TRUE(line == "ok" || line.rfind("refused: ", 0) == 0) << line;
        }
    }
    const std::vector<Json> played = States(first);
    ASSERT_EQ(played.size(), 3u);

    // The dogs earned, the collect reached the wallet, floors 2 and 3 opened at once.
    const Json& opened = played[0];
    EXPECT_GT(opened["factories"][0]["income"].get<double>(), 0.0);
    EXPECT_EQ(opened["floors"][0]["level"], 2);
    EXPECT_EQ(opened["floors"][1]["state"], "Unlock");
    EXPECT_EQ(opened["floors"][2]["state"], "Unlock");
    EXPECT_EQ(opened["floors"][3]["state"], "WaitCutDown");
    EXPECT_EQ(opened["floors"][3]["countdown"], 60);
    // After the countdown and the second unlock floor 4 is open; floor 5 builds across the quit.
    const Json& last = played[2];
    EXPECT_EQ(last["floors"][3]["state"], "Unlock");
    EXPECT_EQ(last["floors"][4]["state"], "WaitCutDown");
    EXPECT_GT(last["floors"][4]["countdown"].get<int>(), 0);
    EXPECT_EQ(last["boost"], 2.0);
    EXPECT_EQ(last["boosts"][0]["backpack"], 1);
    EXPECT_GT(last["factories"][0]["coin"].get<double>(), 0.0);

    // Coming back at the moment of the quit: no time away, so nothing may differ.
    const std::string clock = "--clock " + std::to_string(last["time"].get<long long>());
    const GameRun second = RunGame(dataDir, SCRIPTS / "economy_loop_second.txt", clock);
    ASSERT_EQ(second.status, 0);
    const std::vector<Json> restored = States(second);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]["gameState"], "Main");
    EXPECT_EQ(Saved(restored[0]).dump(), Saved(last).dump());
    fs::remove_all(dataDir);
}

}  // namespace
}  // namespace pawtel
