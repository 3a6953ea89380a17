#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/tween_mgr.hpp"
#include "support/file_bytes.hpp"
#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using testing::ReadBytes;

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
tap NewFloorWindow/Root/btnOK
wait 1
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
    const std::string log = ReadBytes(data / "pawtel.log");
    EXPECT_EQ(log.find("is already in the pool"), std::string::npos) << log;
}

// Opens the three hotels of each of the first three worlds and shows the first two again before
// moving on, with a memory line before and after showing them again.
std::string ThreeWorldsScript() {
    std::string script = "wait 1\ncheat diamond 1000000\n";
    for (int world = 0; world < 3; ++world) {
        script += world == 0 ? "" : "world next\n";
        script += "cheat gold 1e300\n";
        for (int hotel = 0; hotel < 3; ++hotel) {
            const int firstFloor = (world * 3 + hotel) * 10 + 1;
            script += hotel == 0 ? "" : "factory next\n";
            script += "unlock " + std::to_string(firstFloor) + "\n";
            script += firstFloor == 1 ? "" : "finish " + std::to_string(firstFloor) + " diamond\n";
            script += "wait 2\n";
        }
        for (const char* step :
             {"memory", "factory prev", "factory prev", "factory next", "factory next", "memory"}) {
            script += step + std::string("\nwait 2\n");
        }
    }
    return script + "state\n";
}

// Within a world a hotel shown again reuses its view; a world once left can never be shown again,
// so its views go and every world holds only its own hotels.
TEST(SceneScript, AWorldLeftTakesItsHotelViewsAlong) {
    const auto run = testing::RunHeadless(
        "--data-dir " + testing::FreshDirectory("script-worlds") + " --clock 1000", ThreeWorldsScript());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto output = testing::ParseScriptOutput(run.out);
    ASSERT_EQ(output.states.size(), 1u);
    EXPECT_EQ(output.states[0]["world"], 102);
    std::vector<int> objects;
    for (const std::string& answer : output.answers) {
        EXPECT_NE(answer.rfind("refused", 0), 0u) << answer;
        if (answer.starts_with("memory ")) {
            objects.push_back(nlohmann::json::parse(answer.substr(7))["sceneObjects"]);
        }
    }
    ASSERT_EQ(objects.size(), 6u);
    for (size_t world = 0; world < 3; ++world) {
        // A view built again would add a whole hotel, about 1,000 objects; a few more pooled effects
        // are the play of the time between.
        EXPECT_LT(objects[world * 2 + 1], objects[world * 2] + 100) << "world " << world << ": views reused";
        // The worlds' hotels differ a little in size, but a world must not carry the last one's.
        EXPECT_LT(objects[world * 2], objects[0] * 5 / 4) << "world " << world;
    }
}

// The slide to the next hotel ends in a callback of the view sliding in. A world change during the
// slide clears that view and its slide: the buttons must still move between the new world's hotels.
TEST(SceneScript, AWorldChangeDuringTheSlideLeavesTheHotelButtonsWorking) {
    const std::string closeNewFloor = "tap NewFloorWindow/Root/btnOK\nframes 20\n";
    const std::string script =
        "wait 1\ncheat gold 1e300\ncheat diamond 1000000\nunlock 1\nwait 1\n"
        "factory next\nunlock 11\nfinish 11 diamond\nwait 1\n"
        "factory next\nunlock 21\nfinish 21 diamond\nwait 1\nfactory prev\nwait 1\n" +
        closeNewFloor + closeNewFloor + closeNewFloor +
        "tap MainWindow/Root/Bottom/btnNext\nworld next\nwait 1\n"
        "cheat gold 1e300\nunlock 31\nfinish 31 diamond\nwait 1\n" +
        closeNewFloor + "tap MainWindow/Root/Bottom/btnNext\nwait 1\nstate\n";
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + testing::FreshDirectory("scene-world-slide"), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["world"], 101);
    EXPECT_EQ(states[0]["factory"], 5);
}

// A prestige replaces a floor's dogs. Done on a hotel just left, it must reach that hotel's kept
// view too: shown again, the view has one dog view per dog, none for the dogs that are gone.
TEST(SceneScript, APrestigeInAHotelJustLeftReachesItsView) {
    const std::string script =
        "wait 1\ncheat gold 1e300\ncheat diamond 100000\nunlock 1\nwait 1\n"
        "upgrade 1 24\nwait 20\nfactory next\nunlock 11\nfinish 11 diamond\nwait 1\n"
        "prestige 1\nfactory prev\nwait 2\nstate\n";
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + testing::FreshDirectory("scene-prestige-left"), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 1u);
    int modelDogs = 0;
    for (const auto& floor : states[0]["floors"]) {
        modelDogs += floor["dogs"].get<int>();
    }
    EXPECT_EQ(modelDogs, 1);
    EXPECT_EQ(states[0]["scene"]["dogs"], modelDogs);
}

// Ten floors bought up 24 levels each in one frame: every floor is refreshed on each level, but
// the animations of the new levels start once a floor, and when they are over the tween pool gives
// its slots back.
TEST(SceneScript, ABulkPurchaseOnEveryFloorAnimatesEachFloorOnceAndTheTweensGiveBackTheirSlots) {
    std::string script = "wait 2\ncheat gold 1e30\n";
    for (int floor = 1; floor <= 10; ++floor) {
        // Floors from the fourth on are built over a minute first.
        script += fmt::format("unlock {0}\nwait 62\nunlock {0}\n", floor);
    }
    for (int floor = 1; floor <= 10; ++floor) {
        script += fmt::format("upgrade {} 24\n", floor);
    }
    script += "frames 1\nmemory\nwait 5\nmemory\nstate\n";
    const auto run = testing::RunHeadless("--data-dir " + testing::FreshDirectory("scene-bulk"), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
    std::vector<nlohmann::json> memory;
    for (const std::string& answer : output.answers) {
        if (answer.starts_with("memory ")) {
            memory.push_back(nlohmann::json::parse(answer.substr(7)));
        }
    }
    ASSERT_EQ(memory.size(), 2u) << run.out;
    ASSERT_EQ(output.states.size(), 1u) << run.out;
    for (const auto& floor : output.states.front()["floors"]) {
        if (floor["id"].get<int>() <= 10) {
            EXPECT_EQ(floor["level"], 25) << floor;
        }
    }
    // Before, each of the 240 levels bought set every floor's looks pulsing again: 5,239 slots.
    EXPECT_LE(memory[0]["tweenSlots"].get<int>(), 2 * static_cast<int>(TweenMgr::KEPT_SLOTS));
    EXPECT_LE(memory[1]["tweenSlots"].get<int>(), static_cast<int>(TweenMgr::KEPT_SLOTS));
}

}  // namespace
}  // namespace pawtel
