#include "ui/framework/focus_order.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/game_object.hpp"

namespace pawtel {
namespace {

// The object tree a template describes, names and active flags only: enough to resolve paths.
void Grow(GameObject& parent, const nlohmann::json& node) {
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        GameObject* object = parent.CreateChild(child.value("name", ""));
        object->SetActive(child.value("active", true));
        Grow(*object, child);
    }
}

std::vector<std::string> Named(const std::vector<FocusStop>& stops) {
    std::vector<std::string> names;
    for (const FocusStop& stop : stops) {
        switch (stop.kind) {
            case FocusStop::Kind::Control:
                names.push_back(stop.control->Parent()->Name() + "/" + stop.control->Name());
                break;
            case FocusStop::Kind::Rooms:
                names.push_back("rooms");
                break;
            case FocusStop::Kind::Floor:
                names.push_back("floor " + std::to_string(stop.floor));
                break;
        }
    }
    return names;
}

std::vector<std::string> Steps(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', start)) {
        steps.push_back(path.substr(start, at - start));
        start = at + 1;
    }
    steps.push_back(path.substr(start));
    return steps;
}

// Whether a declared path names this control path (a * is any one step, the last step may list
// alternatives).
bool Names(const std::string& declared, const std::string& control) {
    const std::vector<std::string> pattern = Steps(declared);
    const std::vector<std::string> steps = Steps(control);
    if (pattern.size() != steps.size()) {
        return false;
    }
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (pattern[i] != "*" && pattern[i] != steps[i]) {
            return false;
        }
    }
    return ("|" + pattern.back() + "|").find("|" + steps.back() + "|") != std::string::npos;
}

// The paths of the buttons a template builds.
void Buttons(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out) {
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "Button") {
            out.push_back(path);
        }
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        const std::string name = child.value("name", "");
        Buttons(child, path.empty() ? name : path + "/" + name, out);
    }
}

class FocusOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Grow(window_, nlohmann::json::parse(R"({"children": [
            {"name": "Root", "children": [
                {"name": "btnOK"},
                {"name": "btnHidden", "active": false},
                {"name": "list", "children": [
                    {"name": "Row_1", "children": [{"name": "btnFree"}, {"name": "btnBuy"}]},
                    {"name": "Row_2", "children": [{"name": "btnFree", "active": false}, {"name": "btnBuy"}]},
                    {"name": "Row_3", "active": false, "children": [{"name": "btnBuy"}]}]},
                {"name": "btnClose"}]}]})"));
        Grow(bar_,
             nlohmann::json::parse(R"({"children": [{"name": "Root", "children": [{"name": "btnAdd"}]}]})"));
    }

    // The window under test and a bar beside it, in one layer as the manager lays them out.
    GameObject layer_{"Layer"};
    GameObject& window_ = *layer_.CreateChild("Win_Test");
    GameObject& bar_ = *layer_.CreateChild("Win_Bar");
};

TEST_F(FocusOrderTest, TheDeclaredOrderGivesTheShownControlsRowByRow) {
    FocusOrder order;
    for (const char* path : {"#rooms", "../Win_Bar/Root/btnAdd", "Root/btnOK", "Root/btnHidden",
                             "Root/list/*/btnFree|btnBuy", "#floors", "Root/btnClose"}) {
        order.Add(path);
    }
    std::vector<FocusStop> stops;
    order.Resolve(window_, 2, stops);
    EXPECT_EQ(Named(stops),
              (std::vector<std::string>{"rooms", "Root/btnAdd", "Root/btnOK", "Row_1/btnFree", "Row_1/btnBuy",
                                        "Row_2/btnBuy", "floor 0", "floor 1", "Root/btnClose"}))
        << "hidden controls and hidden rows are passed over; the bar's control comes where declared";
    EXPECT_EQ(order.IndexOf(window_, "Root/btnClose", 2), 8);
    EXPECT_EQ(order.IndexOf(window_, "Root/btnHidden", 2), -1);
}

TEST_F(FocusOrderTest, APathThatNamesNothingIsReportedByName) {
    FocusOrder order;
    for (const char* path :
         {"Root/btnOK", "Root/btnGone", "Root/list/*/btnBuy", "Root/lists/*/btnBuy", "Root/btnOK|btnNope",
          "#rooms", "../Win_Bar/Root/btnAdd", "../Win_Later/Root/btnAdd", "../Win_Bar/Root/btnGone"}) {
        order.Add(path);
    }
    EXPECT_EQ(order.Missing(window_),
              (std::vector<std::string>{"Root/btnGone", "Root/lists/*/btnBuy", "Root/btnOK|btnNope",
                                        "../Win_Bar/Root/btnGone"}))
        << "a window beside it not built yet is not missing";
}

// Every window's declared order names only what its template builds (rows come at run time, so
// a list's rows are checked up to the list), and every button it builds is in the order but for
// the tap-outside areas behind a card, which Back answers alike; the currency bar declares none,
// its buttons are in the HUD's order, reached from beside it as the windows are laid out: side by
// side in one layer, each object named as the manager names it.
TEST(FocusOrderTemplates, EveryWindowDeclaresAnOrderOfTheControlsItHas) {
    const std::vector<std::string> tapOutside = {"Root/bgfade/btnClose1"};
    GameObject layer("Layer");
    std::vector<std::pair<std::string, nlohmann::json>> templates;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PAWTEL_SOURCE_RESOURCES) / "ui")) {
        if (entry.path().extension() != ".json" || !entry.path().stem().string().starts_with("Win_")) {
            continue;
        }
        std::ifstream file(entry.path());
        templates.emplace_back(entry.path().filename().string(), nlohmann::json::parse(file));
        Grow(*layer.CreateChild("Win_" + templates.back().second.value("name", "")), templates.back().second);
    }
    // The declared paths by the window they lead into: "../Win_NAME/REST" is REST of NAME.
    std::map<std::string, std::vector<std::string>> pathsInto;
    int declared = 0;
    for (const auto& [file, root] : templates) {
        const std::string name = root.value("name", "");
        GameObject& window = *layer.Find("Win_" + name);
        for (const nlohmann::json& component : root.value("components", nlohmann::json::array())) {
            for (const char* key : {"focusOrder", "focusRooms"}) {
                FocusOrder order;
                for (const nlohmann::json& path : component.value(key, nlohmann::json::array())) {
                    const std::string declaredPath = path.get<std::string>();
                    order.Add(declaredPath);
                    const std::vector<std::string> steps = Steps(declaredPath);
                    if (steps.size() > 2 && steps[0] == ".." && steps[1].starts_with("Win_")) {
                        pathsInto[steps[1].substr(4)].push_back(declaredPath.substr(steps[1].size() + 4));
                    } else {
                        pathsInto[name].push_back(declaredPath);
                    }
                }
                declared += order.Empty() ? 0 : 1;
                EXPECT_EQ(order.Missing(window), std::vector<std::string>{}) << file << " " << key;
            }
        }
    }
    for (const auto& [file, root] : templates) {
        const std::vector<std::string>& paths = pathsInto[root.value("name", "")];
        std::vector<std::string> buttons;
        Buttons(root, "", buttons);
        std::vector<std::string> unreachable;
        for (const std::string& button : buttons) {
            const bool named = std::any_of(paths.begin(), paths.end(),
                                           [&](const std::string& path) { return Names(path, button); });
            if (!named && std::find(tapOutside.begin(), tapOutside.end(), button) == tapOutside.end()) {
                unreachable.push_back(button);
            }
        }
        EXPECT_EQ(unreachable, std::vector<std::string>{}) << file;
    }
    EXPECT_GE(declared, 20) << "the windows that take the keyboard declare their order";
}

}  // namespace
}  // namespace pawtel
