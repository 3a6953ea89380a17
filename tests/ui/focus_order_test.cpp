#include "ui/framework/focus_order.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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
    }

    GameObject window_{"Win_Test"};
};

TEST_F(FocusOrderTest, TheDeclaredOrderGivesTheShownControlsRowByRow) {
    FocusOrder order;
    for (const char* path : {"#rooms", "Root/btnOK", "Root/btnHidden", "Root/list/*/btnFree|btnBuy",
                             "#floors", "Root/btnClose"}) {
        order.Add(path);
    }
    std::vector<FocusStop> stops;
    order.Resolve(window_, 2, stops);
    EXPECT_EQ(Named(stops), (std::vector<std::string>{"rooms", "Root/btnOK", "Row_1/btnFree", "Row_1/btnBuy",
                                                      "Row_2/btnBuy", "floor 0", "floor 1", "Root/btnClose"}))
        << "hidden controls and hidden rows are passed over";
    EXPECT_EQ(order.IndexOf(window_, "Root/btnClose", 2), 7);
    EXPECT_EQ(order.IndexOf(window_, "Root/btnHidden", 2), -1);
}

TEST_F(FocusOrderTest, APathThatNamesNothingIsReportedByName) {
    FocusOrder order;
    for (const char* path : {"Root/btnOK", "Root/btnGone", "Root/list/*/btnBuy", "Root/lists/*/btnBuy",
                             "Root/btnOK|btnNope", "#rooms"}) {
        order.Add(path);
    }
    EXPECT_EQ(order.Missing(window_),
              (std::vector<std::string>{"Root/btnGone", "Root/lists/*/btnBuy", "Root/btnOK|btnNope"}));
}

// Every window's declared order names only what its template builds (rows come at run time, so
// a list's rows are checked up to the list), and every button it builds is in the order but for
// the tap-outside areas behind a card; the HUD's own bars declare none.
TEST(FocusOrderTemplates, EveryWindowDeclaresAnOrderOfTheControlsItHas) {
    const std::vector<std::string> tapOutside = {"Root/bgfade/btnClose1"};
    int declared = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PAWTEL_SOURCE_RESOURCES) / "ui")) {
        if (entry.path().extension() != ".json" || !entry.path().stem().string().starts_with("Win_")) {
            continue;
        }
        std::ifstream file(entry.path());
        const nlohmann::json root = nlohmann::json::parse(file);
        GameObject window(root.value("name", ""));
        Grow(window, root);
        std::vector<std::string> paths;
        for (const nlohmann::json& component : root.value("components", nlohmann::json::array())) {
            for (const char* key : {"focusOrder", "focusRooms"}) {
                FocusOrder order;
                for (const nlohmann::json& path : component.value(key, nlohmann::json::array())) {
                    order.Add(path.get<std::string>());
                    paths.push_back(path.get<std::string>());
                }
                declared += order.Empty() ? 0 : 1;
                EXPECT_EQ(order.Missing(window), std::vector<std::string>{})
                    << entry.path().filename() << " " << key;
            }
        }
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
        if (!paths.empty()) {
            EXPECT_EQ(unreachable, std::vector<std::string>{}) << entry.path().filename();
        }
    }
    EXPECT_GE(declared, 20) << "the windows that take the keyboard declare their order";
}

}  // namespace
}  // namespace pawtel
