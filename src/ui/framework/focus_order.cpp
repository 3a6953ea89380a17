/*
 * Turns declared path strings into the list of places the keyboard focus can stop at right now.
 * Add splits each path once, and the readers walk those steps from the window object: Missing
 * checks that the named objects exist, while Resolve gathers the active ones through Collect. The
 * stops come out in the order the paths were added. No object found is kept here, so a result
 * holds only until the window shows or hides something.
 */
#include "ui/framework/focus_order.hpp"

#include "engine/scene/game_object.hpp"

namespace pawtel {
namespace {

constexpr std::string_view EACH_CHILD = "*";
constexpr std::string_view PARENT = "..";

GameObject* StepFrom(GameObject& node, const std::string& step) {
    return step == PARENT ? node.Parent() : node.Find(step);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

bool IsMarker(std::string_view path) {
    return path == FocusOrder::ROOMS || path == FocusOrder::FLOORS;
}

}  // namespace

void FocusOrder::Add(std::string path) {
    Entry entry;
    // A marker keeps both lists empty, so Resolve must catch it before Collect, which relies on
    // there being a last step. Other paths have at least one, since Split returns one part even
    // for an empty text.
    if (!IsMarker(path)) {
        entry.steps = Split(path, '/');
        entry.lastChoices = Split(entry.steps.back(), '|');
    }
    entry.path = std::move(path);
    entries_.push_back(std::move(entry));
}

std::vector<std::string> FocusOrder::Missing(GameObject& window) const {
    std::vector<std::string> missing;
    for (const Entry& entry : entries_) {
        GameObject* node = &window;
        bool windowNotYetBuilt = false;
        for (size_t step = 0; step + 1 < entry.steps.size() && node != nullptr; ++step) {
            if (entry.steps[step] == EACH_CHILD) {
                break;
            }
            node = StepFrom(*node, entry.steps[step]);
            // A window beside this one is built when it first opens, maybe after this one.
            windowNotYetBuilt = node == nullptr && step > 0 && entry.steps[step - 1] == PARENT;
        }
        // Only the step right after ".." is excused: in "../Win_A/Root/btn" a missing Win_A skips
        // the entry, while a missing Root is reported.
        if (windowNotYetBuilt) {
            continue;
        }
        // A path with "*" is checked only as far as the object that holds the rows, as there may
        // be no rows yet. In other paths every alternative must exist; the loop ends at the first
        // one that does not.
        const bool perChild = entry.path.find(EACH_CHILD) != std::string::npos;
        bool found = node != nullptr;
        for (size_t choice = 0; found && !perChild && choice < entry.lastChoices.size(); ++choice) {
            found = node->Find(entry.lastChoices[choice]) != nullptr;
        }
        if (!IsMarker(entry.path) && !found) {
            missing.push_back(entry.path);
        }
    }
    return missing;
}

void FocusOrder::Collect(const Entry& entry, GameObject& node, size_t step, std::vector<FocusStop>& out) {
    if (step + 1 == entry.steps.size()) {
        for (const std::string& choice : entry.lastChoices) {
            // There is no early exit: with "btnFree|btnUp" both become stops when both are active,
            // in the order written.
            if (GameObject* control = node.Find(choice); control != nullptr && control->ActiveInHierarchy()) {
                out.push_back({FocusStop::Kind::Control, control});
            }
        }
        return;
    }
    if (entry.steps[step] != EACH_CHILD) {
        if (GameObject* next = StepFrom(node, entry.steps[step])) {
            Collect(entry, *next, step + 1, out);
        }
        return;
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (GameObject* child = node.ChildAt(i); child->ActiveSelf()) {
            Collect(entry, *child, step + 1, out);
        }
    }
}

void FocusOrder::Resolve(GameObject& window, int floorCount, std::vector<FocusStop>& out) const {
    out.clear();
    for (const Entry& entry : entries_) {
        if (entry.path == ROOMS) {
            out.push_back({FocusStop::Kind::Rooms});
        } else if (entry.path == FLOORS) {
            for (int floor = 0; floor < floorCount; ++floor) {
                out.push_back({FocusStop::Kind::Floor, nullptr, floor});
            }
        } else {
            Collect(entry, window, 0, out);
        }
    }
}

// Matches by object, not by text, so the index fits only a list resolved with the same things
// shown and the same floorCount.
int FocusOrder::IndexOf(GameObject& window, std::string_view path, int floorCount) const {
    std::vector<FocusStop> stops;
    Resolve(window, floorCount, stops);
    const GameObject* wanted = window.Find(path);
    for (size_t i = 0; i < stops.size(); ++i) {
        if (wanted != nullptr && stops[i].control == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace pawtel
