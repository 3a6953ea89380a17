#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;

// How the walk puts the game where a window is open with its data, once for each state that shows
// other buttons. The set-up may take side doors: this is about what each button is wired to, not
// about the path to the window. A window not listed is opened by its name.
struct WindowSetUp {
    std::string window;
    std::string script;
};

// Room 1 at its top level, the rating prompt it brings answered.
const std::string TOP_LEVEL_ROOM =
    "cheat gold 1e30\nunlock 1\nkey escape\nupgrade 1 24\nwait 1\ntap RateWindow/Root/BG/btnLater\n";

const WindowSetUp SET_UPS[] = {
    // A room that earns, so that the HUD has money to collect and its room's buttons show.
    {"MainWindow", "unlock 1\nwait 1\nkey escape\nwait 30\n"},
    {"TopDataWindow", ""},
    {"RoomUpgradeWindow", "cheat gold 1000\nunlock 1\nwait 1\nwindow RoomUpgradeWindow 1\n"},
    // At the top level the room offers its prestige instead of a level.
    {"RoomUpgradeWindow", TOP_LEVEL_ROOM + "window RoomUpgradeWindow 1\n"},
    {"NewFloorWindow", "unlock 1\n"},
    {"ResetFloorWindow", TOP_LEVEL_ROOM + "window ResetFloorWindow 1\n"},
    {"CEOUpgradeWindow", "cheat diamond 100000\nhire\nwindow CEOUpgradeWindow\n"},
    {"OfflineWindow", "unlock 1\nwait 5\nfocus out\nclock +3600\nfocus in\n"},
    {"AdCardWindow", "wait 4\nads show TipGift\n"},
    // The note that tells a player an advertisement is not ready yet.
    {"MsgTipWindow", "ads unavailable\ntip open gift\nwait 3\ntap TipGiftWindow/Root/BG/btnAD\n"},
    {"GoldItemWindow", "tip open chest\n"},
    {"BoostWindow", "cheat boost 1 2\ncheat boost 4 1\nboost 4\nwindow BoostWindow\n"},
    {"TipGiftWindow", "tip open gift\n"},
    {"TipGuideWindow", "tip open guide\n"},
    {"TipNewsWindow", "tip open news\n"},
};

// Buttons that may stay as they are when pressed, each with its reason.
struct KeptButton {
    const char* path;
    const char* reason;
};

constexpr KeptButton KEPT_BUTTONS[] = {
    {"UpgradeWindow/Root/BG/tabs/btnCommon",
     "the tab on show when the window opens; pressed again it stays on show, and the other tab's press "
     "proves "
     "the tabs switch"},
};

bool IsKept(const std::string& path) {
    return std::any_of(std::begin(KEPT_BUTTONS), std::end(KEPT_BUTTONS),
                       [&](const KeptButton& kept) { return path == kept.path; });
}

// The frames a tap plays (its press, then its release): the run without a press waits them too,
// so both runs are read at the same frame.
constexpr int TAP_FRAMES = 2;

// The set-ups of a window: each row of the table for it, else its opening by name.
std::vector<std::string> SetUpsOf(const std::string& window) {
    std::vector<std::string> setUps;
    for (const WindowSetUp& setUp : SET_UPS) {
        if (window == setUp.window) {
            setUps.emplace_back(setUp.script);
        }
    }
    if (setUps.empty()) {
        setUps.push_back("window " + window + "\n");
    }
    return setUps;
}

// Every window template under data/ui.
std::vector<std::string> WindowTemplates() {
    std::vector<std::string> windows;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PAWTEL_SOURCE_RESOURCES) / "ui")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name.starts_with("Win_")) {
            windows.push_back(name.substr(4));
        }
    }
    std::sort(windows.begin(), windows.end());
    return windows;
}

// What a run shows at its end: the state line and every text and image on screen.
struct Shown {
    Json state;
    Json screen;
};

Shown LastShown(const testing::ScriptOutput& printed) {
    const size_t count = printed.states.size();
    return count >= 2 ? Shown{printed.states[count - 2], printed.states[count - 1]} : Shown{};
}

// A button as `buttons` lists it: its path and how a click reaches it.
struct ListedButton {
    std::string path;
    std::string reach;  // "" (its centre), "X Y", "outside its list" or "covered"
};

std::vector<ListedButton> ListedButtons(const testing::ScriptOutput& printed, const std::string& window) {
    std::vector<ListedButton> buttons;
    for (const std::string& answer : printed.answers) {
        if (!answer.starts_with(window + "/")) {
            continue;
        }
        const size_t space = answer.find(' ');
        buttons.push_back(
            {answer.substr(0, space), space == std::string::npos ? "" : answer.substr(space + 1)});
    }
    return buttons;
}

std::string PressOf(const ListedButton& button) {
    return button.reach.empty() ? "tap " + button.path : "click " + button.reach;
}

class EveryButton : public ::testing::TestWithParam<std::string> {
  protected:
    testing::ScriptOutput Run(const std::string& script) {
        const testing::GameRun run = testing::RunHeadless(
            "--data-dir " + testing::FreshDirectory("every-button"), "wait 2\n" + script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return testing::ParseScriptOutput(run.out);
    }

    // Presses each active button of the window, as the set-up leaves it, in a run of its own.
    void PressEachButton(const std::string& window, const std::string& setUpScript) {
        // Long enough for an opening animation, short enough for a note that fades by itself.
        const std::string setUp = setUpScript + "wait 0.5\n";
        const testing::ScriptOutput untouched =
            Run(setUp + "buttons " + window + "\nframes " + std::to_string(TAP_FRAMES) +
                "\nwait 0.25\nstate\nscreen\n");
        const Shown before = LastShown(untouched);
        ASSERT_FALSE(before.state.is_null()) << window << ": the run printed no state";
        const Json& open = before.state["windows"];
        ASSERT_NE(std::find(open.begin(), open.end(), window), open.end())
            << "the set-up does not open " << window << ": " << open;

        for (const ListedButton& button : ListedButtons(untouched, window)) {
            SCOPED_TRACE(button.path);
            // A row of a list that starts out of view is wired as the rows in view are.
            if (button.reach == "outside its list") {
                continue;
            }
            if (button.reach == "covered") {
                ADD_FAILURE() << window << ": " << button.path
                              << " is active but covered wherever a player taps it";
                continue;
            }
            const testing::ScriptOutput pressed =
                Run(setUp + PressOf(button) + "\nwait 0.25\nstate\nscreen\n");
            const Shown after = LastShown(pressed);
            ASSERT_FALSE(after.state.is_null()) << button.path;
            ASSERT_EQ(after.state["frame"], before.state["frame"]) << "both runs are read at the same frame";
            const auto refused =
                std::find_if(pressed.answers.begin(), pressed.answers.end(),
                             [](const std::string& answer) { return answer.starts_with("refused"); });
            EXPECT_EQ(refused, pressed.answers.end())
                << window << ": " << PressOf(button) << ": " << *refused;
            EXPECT_TRUE(after.state != before.state || after.screen != before.screen || IsKept(button.path))
                << window << ": " << button.path
                << " is wired to nothing (the models, the windows and the screen stay as they are without "
                   "the "
                   "press)";
        }
    }
};

// Each active button of the window, pressed through the input queue, changes the models, the open
// windows or what the screen shows; a button wired to nothing fails by window and path.
TEST_P(EveryButton, EachActiveButtonDoesSomething) {
    for (const std::string& setUp : SetUpsOf(GetParam())) {
        SCOPED_TRACE(setUp);
        PressEachButton(GetParam(), setUp);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryButton, ::testing::ValuesIn(WindowTemplates()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pawtel
