#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A new game (the first second boots it) with its first three floors open.
const std::string OPEN_THREE_FLOORS = R"(wait 1
cheat gold 100000000
cheat diamond 100000
unlock 1
wait 1
unlock 2
wait 1
unlock 3
wait 1
)";

// The dogs given time to walk in and earn, and the porter to bring money down.
const std::string THREE_FLOORS = OPEN_THREE_FLOORS + "wait 40\nstate\n";

// The scene's objects agree with the models: one dog view per dog model (every model has a free
// seat at these levels), all seated once the models are, and boxes on the heap once the porter
// has brought money down.
void ExpectSceneMatchesModels(const nlohmann::json& state) {
    const nlohmann::json& scene = state["scene"];
    int modelDogs = 0;
    int openFloors = 0;
    for (const auto& floor : state["floors"]) {
        modelDogs += floor["dogs"].get<int>();
        openFloors += floor["state"] == "Unlock" ? 1 : 0;
    }
    EXPECT_EQ(openFloors, 3);
    EXPECT_EQ(scene["dogs"], modelDogs);
    EXPECT_EQ(scene["seated"], modelDogs);
    EXPECT_TRUE(scene["seller"].get<bool>());
    EXPECT_GT(scene["heap"].get<int>(), 0);
    EXPECT_LE(scene["heap"].get<int>(), 75);
    for (const auto& floor : scene["floors"]) {
        const int id = floor["id"];
        EXPECT_EQ(floor["locked"].get<bool>(), id > 3) << "floor " << id;
    }
}

// The window draws every frame at no more than 60 a second, so the floors are opened and the dogs
// seated headless, and the window loads that save a few seconds later: its dogs sit at their seats
// at once, and one round of the porter past three floors brings the first boxes down.
TEST(SceneScript, ThreeOpenFloorsOnScreenMatchTheModels) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display (make test runs it under xvfb-run)";
    }
    const std::string data = "--data-dir " + testing::FreshDirectory("scene-window");
    const testing::GameRun opened = testing::RunHeadless(data, OPEN_THREE_FLOORS + "wait 20\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    const testing::GameRun run = testing::RunScript(data + " --clock 1767225627", "wait 17\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 1u);
    ExpectSceneMatchesModels(states[0]);
}

TEST(SceneScript, HeadlessRunsTheSameViews) {
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + testing::FreshDirectory("scene-headless"), THREE_FLOORS);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 1u);
    ExpectSceneMatchesModels(states[0]);
}

TEST(SceneScript, TappingAnOpenRoomFocusesItAndALockedOneDoesNothing) {
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + testing::FreshDirectory("scene-tap"), R"(wait 1
cheat gold 1000
unlock 1
wait 2
tapfloor 2
frames 2
state
tapfloor 1
wait 1
state
tapfloor 99
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0]["focus"].is_null());
    EXPECT_EQ(states[1]["focus"], 1);
    // The rig eases to the room and the view zooms to the focus size.
    EXPECT_NEAR(states[1]["camera"]["size"].get<double>(), 10.0, 1e-3);
    // Floor 1's camera point sits 2.2 above its floor line at 5.5.
    EXPECT_NEAR(states[1]["camera"]["y"].get<double>(), 7.7, 0.05);
    EXPECT_NE(run.out.find("refused: no floor view 99"), std::string::npos);
}

// Collecting while tokens fly and earnings texts float returns every pooled object once: a
// released token or text never comes back to the pool a second time.
TEST(SceneScript, CollectingReturnsEachPooledObjectOnce) {
    const std::filesystem::path data = testing::FreshDirectory("scene-collect");
    std::string script = THREE_FLOORS;
    for (int i = 0; i < 12; ++i) {
        script += "wait 1.3\ncollect\n";
    }
    script += "frames 1\nstate\n";
    const testing::GameRun run = testing::RunHeadless("--data-dir " + data.string(), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["scene"]["heap"], 0);
    const std::string log = ReadAll(data / "pawtel.log");
    EXPECT_EQ(log.find("is already in the pool"), std::string::npos) << log;
}

}  // namespace
}  // namespace pawtel
