/*
 * Drives a GameLoop over a headless backend with a manual clock and a memory store, and checks the
 * order of booting, frames, leaving, coming back and quitting. The loop calls hooks installed
 * through LaunchHooks, and these append to one global trace that the tests compare. Further tests
 * check window switching in GameStateMgr and the start level in LevelMgr without a loop. Services
 * and hooks are global, so a test resets the game before the objects it installed go away.
 */
#include "core/launch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/battle_mgr.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "core/launch_hooks.hpp"
#include "core/level_mgr.hpp"
#include "core/local_save.hpp"
#include "core/msg_scope.hpp"
#include "core/window_requests.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/game_reset.hpp"

namespace pawtel {
namespace {

// What the hooks saw, in order. Hooks are plain function pointers, so the trace is global.
std::vector<std::string> trace;

// A start-up list and a frame order of rows that only record themselves.
constexpr StartUpRow START_UP[] = {
    {"SaveCheck", [] { trace.push_back("SaveCheck"); }},
    {"CurrencyMgr", [] { trace.push_back("CurrencyMgr"); }},
    {"FactoryMgr", [] { trace.push_back("FactoryMgr"); }},
};
// The bool marks a row that has to wait for the main state: TimeMgr already ticks during loading,
// the other two do not.
constexpr FrameRow FRAME[] = {
    {"TimeMgr", false, [] { trace.push_back("TimeMgr.Update"); }},
    {"FactoryMgr", true, [] { trace.push_back("FactoryMgr.Update"); }},
    {"CameraViewMgr", true, [] { trace.push_back("CameraViewMgr.Update"); }},
};

// Suspends for three frames between its two entries, so a test can look at the game while it is
// still loading.
Routine SlowTables() {
    trace.push_back("tables start");
    co_await WaitFrames{3};
    trace.push_back("tables end");
}

class SaveListener {
  public:
    SaveListener() { scope_.Register<&SaveListener::OnSave>(SendType::SaveGame, this); }
    void OnSave() { trace.push_back("SaveGame"); }

  private:
    MsgScope scope_;
};

class LaunchTest : public ::testing::Test {
  protected:
    // The store has to be set before LocalSave::Load reads from it, and the hooks before a test
    // calls Boot. The trace is cleared first because, being global, it still holds the entries of
    // the previous test.
    void SetUp() override {
        trace.clear();
        Services::SetStore(&store);
        Services::SetClock(&clock);
        LocalSave::Load();
        WindowRequests::SetHandler(&windows);
        LaunchHooks::SetStartUp(START_UP);
        LaunchHooks::SetFrame(FRAME);
        LaunchHooks::SetTableLoader(&SlowTables);
        LaunchHooks::SetPause([](bool paused) { trace.push_back(paused ? "pause" : "resume"); });
    }
    // The game is reset while the store and the clock are still installed. The fixture's members
    // die after this returns, so the global services must let go of them here.
    void TearDown() override {
        testing::ResetGameForTest();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
        Time::ResetForTest();
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
        }
    }
    // Used to hide the clock row, which ticks on every frame of the boot and would make the order
    // of the other entries hard to compare.
    std::vector<std::string> TraceWithout(const std::string& hidden) const {
        std::vector<std::string> kept;
        for (const std::string& entry : trace) {
            if (entry != hidden) {
                kept.push_back(entry);
            }
        }
        return kept;
    }

    MemoryStore store;
    ManualClock clock{1000.0};
    // No interface here: the windows the game state asks for are only recorded.
    RecordedWindows windows;
    HeadlessBackend backend;
    // Declared after the backend and the clock, which it is built from: members are constructed in
    // this order and destroyed in reverse.
    GameLoop loop{backend, &clock, true};
};

TEST_F(LaunchTest, BootLoadsTablesThenRunsTheStartUpListInOrderThenStartsPlay) {
    loop.Boot();
    RunFrames(10);
    std::vector<std::string> expected = {"tables start", "tables end", "SaveCheck", "CurrencyMgr",
                                         "FactoryMgr"};
    // Play starts when the main state opens: the time away is settled first.
    expected.push_back("resume");
    std::vector<std::string> boot = TraceWithout("TimeMgr.Update");
    // Ten frames run on into play, so the trace has frame rows after "resume" and is cut to the
    // six expected entries. The min keeps a shorter trace short: a boot that stops early then
    // fails by its size and is not padded with empty strings.
    boot.resize(std::min(boot.size(), expected.size()));
    EXPECT_EQ(boot, expected);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(WindowRequests::OpenWindows(), (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
}

TEST_F(LaunchTest, UntilMainOnlyTheClockTicks) {
    loop.Boot();
    // The tables wait for three frames and are not done after these three, so the state is still
    // Loading. The five frames further down are enough to reach Main.
    RunFrames(3);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_EQ(WindowRequests::OpenWindows(), std::vector<std::string>{"LoadingWindow"});
    for (const std::string& entry : trace) {
        EXPECT_NE(entry, "FactoryMgr.Update");
        EXPECT_NE(entry, "CameraViewMgr.Update");
    }
    RunFrames(5);
    trace.clear();
    RunFrames(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"TimeMgr.Update", "FactoryMgr.Update", "CameraViewMgr.Update"}));
}

TEST_F(LaunchTest, LeavingPausesAndSavesOnceComingBackOnlyResumesQuitPausesBeforeSaving) {
    SaveListener listener;
    loop.Boot();
    RunFrames(10);
    trace.clear();
    loop.Leave();
    // A second Leave while already away must not pause or save again, so the trace still shows one
    // of each.
    loop.Leave();
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "SaveGame"}));
    trace.clear();
    loop.ComeBack();
    EXPECT_EQ(trace, std::vector<std::string>{"resume"});
    trace.clear();
    // The pause hook runs before SaveGame goes out, so whatever pausing changes is already in
    // place when the listeners save.
    loop.Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "SaveGame"}));
    EXPECT_FALSE(loop.RunFrame());
}

TEST_F(LaunchTest, MinimisedTheMusicPausesAndComesBackOnlyWithItsSwitchOn) {
    NullAudio audio;
    Services::SetAudio(&audio);
    loop.Boot();
    RunFrames(10);
    audio.PlayMusic("bgm", true);
    // On comes first because it leaves the music playing, so the second pass really has something
    // to pause.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        loop.Leave();
        RunFrames(2);
        EXPECT_FALSE(audio.MusicPlaying());
        // The switch changes while the game is left, so ComeBack must go by its value at that
        // moment and not by what was playing when Leave was called.
        audio.SetMusicOn(musicOn);
        loop.ComeBack();
        EXPECT_EQ(audio.MusicPlaying(), musicOn);
    }
    // The audio is a local of this test and dies before TearDown runs, so it is detached here.
    Services::SetAudio(nullptr);
}

TEST_F(LaunchTest, SavingCommitsTheStoreAtOnce) {
    loop.Boot();
    RunFrames(10);
    // Booting may commit as well, so the count is compared with a baseline. No frame runs after
    // Leave, which shows that Leave writes the dirty key itself and does not leave it to a later
    // tick.
    const int commitsBefore = store.commitCount;
    LocalSave::SetInt("probe", 7);
    loop.Leave();
    EXPECT_EQ(store.commitCount, commitsBefore + 1);
    EXPECT_EQ(LocalSave::DirtyCount(), 0);
}

TEST_F(LaunchTest, WhileLeftModelsDoNotTickButTheClockRuns) {
    loop.Boot();
    RunFrames(10);
    loop.Leave();
    trace.clear();
    const double before = clock.NowUtcSeconds();
    // Sixty frames move the manual clock by one second, so a frame is worth 1/60 s. Even the
    // TimeMgr row stays out of the trace meanwhile.
    RunFrames(60);
    EXPECT_TRUE(trace.empty());
    EXPECT_NEAR(clock.NowUtcSeconds() - before, 1.0, 1e-9);
}

TEST(GameStateMgrTest, SwitchingToTheSameStateLogsAndStillReopensItsWindows) {
    RecordedWindows windows;
    WindowRequests::SetHandler(&windows);
    RecordingLogSink logSink;
    ScopedLogSink scoped(&logSink);
    GameStateMgr& states = GameStateMgr::Instance();
    states.SwitchState(GameState::Loading);
    states.SwitchState(GameState::Loading);
    // The repeated switch is reported once but still carried out: preState becomes Loading too,
    // and the window list holds a single LoadingWindow, not two.
    EXPECT_EQ(logSink.Count("The Same State, Please Check Code"), 1u);
    EXPECT_EQ(states.preState, GameState::Loading);
    EXPECT_EQ(WindowRequests::OpenWindows(), std::vector<std::string>{"LoadingWindow"});
    // A value outside the enum is logged by its number. The switch still closes the windows of the
    // old state and opens none.
    states.SwitchState(static_cast<GameState>(7));
    EXPECT_TRUE(logSink.Contains("Undefined:7"));
    EXPECT_TRUE(WindowRequests::OpenWindows().empty());
    testing::ResetGameForTest();
}

TEST(GameStateMgrTest, MainOpensBothWindowsBeforePlayStarts) {
    RecordedWindows windows;
    WindowRequests::SetHandler(&windows);
    // The hook is a plain function pointer, so its lambda cannot capture; what it sees goes into a
    // static.
    static std::vector<std::string> windowsAtStart;
    LaunchHooks::SetPause([](bool) { windowsAtStart = WindowRequests::OpenWindows(); });
    GameStateMgr::Instance().SwitchState(GameState::Main);
    EXPECT_EQ(windowsAtStart, (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    testing::ResetGameForTest();
}

struct LevelCase {
    int stored;  // 0: absent
    int expected;
};

TEST(LevelMgrTest, LevelIsClampedAndRewrittenAtEveryStart) {
    // A missing level, a 1 and a 5 all end as 1 when Init gets nullptr. The result is also written
    // back, so the stored 5 does not survive the start.
    for (const LevelCase& levelCase : {LevelCase{0, 1}, LevelCase{1, 1}, LevelCase{5, 1}}) {
        MemoryStore store;
        Services::SetStore(&store);
        LocalSave::Load();
        if (levelCase.stored != 0) {
            LocalSave::SetInt(LevelMgr::LEVEL, levelCase.stored);
        }
        LevelMgr::Instance().Init(nullptr);
        EXPECT_EQ(LevelMgr::Instance().Level(), levelCase.expected);
        EXPECT_TRUE(LocalSave::HasKey(LevelMgr::LEVEL));
        EXPECT_EQ(LocalSave::GetInt(LevelMgr::LEVEL, 0), levelCase.expected);
        EXPECT_EQ(LocalSave::GetInt(LevelMgr::LOG_LEVEL, 0), 1);
        // Resets inside the loop, while this case's store still exists, so that no case inherits
        // the level of the one before.
        testing::ResetGameForTest();
        Services::SetStore(nullptr);
    }
}

}  // namespace
}  // namespace pawtel
