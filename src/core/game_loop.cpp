/*
 * Advances play one frame at a time and passes the platform's leave, return and quit events on to
 * the start-up component. RunFrame is Step followed by Present, so Step alone moves the game
 * without showing it. The left_ and quit_ flags steer both: left_ holds back play while frames
 * keep running, and quit_ ends the loop for good. Boot has to come first for the start-up
 * component to hear of these events, since launch_ is null until then.
 */
#include "core/game_loop.hpp"

#include <algorithm>

#include "core/co_delegator.hpp"
#include "core/game_state_mgr.hpp"
#include "core/launch.hpp"
#include "core/local_save.hpp"
#include "core/window_requests.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

namespace {

constexpr double FIXED_FRAME_SECONDS = 1.0 / 60.0;
constexpr std::string_view LOADING_WINDOW = "LoadingWindow";

}  // namespace

GameLoop::GameLoop(Backend& backend, ManualClock* manualClock, bool fixedStep)
    : backend_(backend), manualClock_(manualClock), fixedStep_(fixedStep) {}

void GameLoop::Boot() {
    GameObject* launchObject = Scene::Current().Create(std::string(Launch::TYPE_NAME));
    launch_ = launchObject->AddComponent<Launch>();
}

bool GameLoop::RunFrame() {
    if (!Step()) {
        return false;
    }
    Present();
    return true;
}

bool GameLoop::Step() {
    if (quit_) {
        return false;
    }
    HandleEvents();
    // The events just handled may have quit the game, so the frame ends here before time moves or
    // anything updates.
    if (quit_) {
        return false;
    }
    const double measured = backend_.NextFrameSeconds();
    const double seconds = fixedStep_ ? FIXED_FRAME_SECONDS : measured;
    Time::BeginFrame(static_cast<float>(seconds));
    if (manualClock_ != nullptr && fixedStep_) {
        manualClock_->AdvanceSixtieth();
    } else if (manualClock_ != nullptr) {
        manualClock_->Advance(seconds);
    }
    // While left, frame time, the store's tick and the freeing of destroyed objects still go on;
    // only input, components, tweens and routines stop.
    if (!left_) {
        for (const auto& pass : inputPasses_) {
            pass(backend_.GetInput());
        }
        Scene::Current().UpdateComponents();
        TweenMgr::Instance().Update();
        CoDelegator::Instance().TickRoutines(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
    LocalSave::Tick();
    Scene::Current().FlushDestroyed();
    return true;
}

void GameLoop::Present() {
    Renderer* renderer = backend_.GetRenderer();
    if (renderer != nullptr) {
        for (const auto& pass : drawPasses_) {
            pass(*renderer);
        }
    }
    // Without a renderer or any draw pass the state's name is handed over; otherwise the text is
    // empty.
    const bool drawn = renderer != nullptr && !drawPasses_.empty();
    const GameState state = GameStateMgr::Instance().curState;
    const bool loading = state == GameState::None || state == GameState::Loading;
    backend_.Present(FrameView{drawn ? std::string_view() : GameStateName(state), loading});
    if (!mainScreenShown_ && !loading) {
        NoteMainScreen();
    }
}

// Logged once, on the first frame that shows the HUD with the loading screen gone, so that the
// start-up can be timed from outside by its log line.
void GameLoop::NoteMainScreen() {
    // Returning early leaves mainScreenShown_ false, so Present tries again on the next frame.
    if (GameStateMgr::Instance().curState != GameState::Main) {
        return;
    }
    const std::vector<std::string> open = WindowRequests::OpenWindows();
    if (std::find(open.begin(), open.end(), LOADING_WINDOW) != open.end()) {
        return;
    }
    mainScreenShown_ = true;
    Log::InfoF("Launch: the main screen takes input from frame {}", Time::FrameCount());
}

void GameLoop::HandleEvents() {
    FrameEvents events;
    backend_.GetInput().BeginFrame();
    backend_.PollEvents(events);
    // Leaving is handled before coming back, so a frame reporting both saves and then ends with
    // play running.
    if (events.left) {
        Leave();
    }
    if (events.cameBack) {
        ComeBack();
    }
    if (events.quitRequested) {
        Quit();
    }
}

void GameLoop::Leave() {
    if (left_ || quit_) {
        return;
    }
    left_ = true;
    Services::GetAudio().Suspend();
    if (launch_ != nullptr) {
        launch_->OnApplicationFocus(false);
    }
}

void GameLoop::ComeBack() {
    if (!left_ || quit_) {
        return;
    }
    left_ = false;
    if (launch_ != nullptr) {
        launch_->OnApplicationFocus(true);
    }
    Services::GetAudio().Resume();
}

void GameLoop::Quit() {
    if (quit_) {
        return;
    }
    // Set before the save, so a repeated call returns early; quitting while left still saves
    // again.
    quit_ = true;
    if (launch_ != nullptr) {
        launch_->OnApplicationQuit();
    }
}

}  // namespace pawtel
