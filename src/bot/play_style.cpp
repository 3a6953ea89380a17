#include "bot/play_style.hpp"

#include <array>

namespace pawtel {
namespace {

constexpr double MINUTE = 60.0;
constexpr double HOUR = 3600.0;

constexpr std::array STYLES = {
    // Plays 100 minutes at a time, buys what pays back soonest, takes the offers every 15 min.
    PlayStyle{.name = "greedy",
              .title = "Greedy bot",
              .playFor = 100 * MINUTE,
              .awayFor = 20 * MINUTE,
              .collectAtLeastEvery = 3 * MINUTE,
              .spinEvery = 15 * MINUTE},
    // At the screen the whole sitting: collects every 10 s, buys the cheapest thing, takes every
    // offer the caps allow.
    PlayStyle{.name = "active",
              .title = "Active player",
              .playFor = 100 * MINUTE,
              .awayFor = 20 * MINUTE,
              .collectAtLeastEvery = 10.0,
              .spinEvery = 0.0,
              .cheapestFirst = true},
    // Looks in for five minutes every three hours.
    PlayStyle{.name = "casual",
              .title = "Casual player",
              .playFor = 5 * MINUTE,
              .awayFor = 3 * HOUR - 5 * MINUTE,
              .collectAtLeastEvery = MINUTE,
              .spinEvery = 15 * MINUTE},
    // The greedy sittings without a single advertisement.
    PlayStyle{.name = "noads",
              .title = "Player without advertisements",
              .playFor = 100 * MINUTE,
              .awayFor = 20 * MINUTE,
              .collectAtLeastEvery = 3 * MINUTE,
              .spinEvery = 15 * MINUTE,
              .watchesAds = false},
};

}  // namespace

const PlayStyle* PlayStyle::Named(std::string_view name) {
    for (const PlayStyle& style : STYLES) {
        if (style.name == name) {
            return &style;
        }
    }
    return nullptr;
}

}  // namespace pawtel
