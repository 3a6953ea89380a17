#pragma once

#include <string_view>

namespace pawtel {

// How a kind of player plays the game: how long a sitting lasts and how long the game then waits,
// how often they collect, what they buy first and which advertisements they are willing to watch.
// The bot plays each the same way through the same gate, so the kinds can be compared.
struct PlayStyle {
    std::string_view name;
    std::string_view title;
    // Seconds of play in one sitting, then seconds away before the next one.
    double playFor = 0.0;
    double awayFor = 0.0;
    // The coin is collected at least this often.
    double collectAtLeastEvery = 0.0;
    // The wheel is asked for a spin at most this often (its caps may still refuse).
    double spinEvery = 0.0;
    // Buys the cheapest thing on offer instead of what pays for itself soonest.
    bool cheapestFirst = false;
    // Watches the advertisements nothing requires: countdowns, the wheel, gifts. A prestige
    // always needs one, so a player who watches none never prestiges.
    bool watchesAds = true;

    // The style of that name ("greedy", "active", "casual", "noads"), or nothing.
    static const PlayStyle* Named(std::string_view name);
};

}  // namespace pawtel
