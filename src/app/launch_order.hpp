#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/launch_hooks.hpp"

namespace pawtel {

// The game's start-up list and frame order, written once (launch_order.cpp) and run by the game,
// the benchmarks and every test fixture.
class LaunchOrder {
  public:
    static std::span<const StartUpRow> StartUpList();
    static std::span<const FrameRow> FrameOrder();
    // Hands both lists, the table loader and the pause to the start-up component.
    static void Install();

    // The named rows of each list, run in the list's order whatever the order given, so a fixture
    // that starts a few managers starts them as the game does. A name the list does not hold is
    // a wiring fault, reported by name.
    static void RunStartUpSteps(std::initializer_list<std::string_view> names);
    static void RunFrameSteps(std::initializer_list<std::string_view> names);
    // The same over any list of rows.
    static void RunChosen(std::span<const StartUpRow> rows, std::initializer_list<std::string_view> names);
    static void RunChosen(std::span<const FrameRow> rows, std::initializer_list<std::string_view> names);
};

}  // namespace pawtel
