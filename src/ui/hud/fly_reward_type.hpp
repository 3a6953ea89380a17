#pragma once

#include <cstdint>

namespace pawtel {

// What the flying bonus offers; also the kinds of the HUD's timer rows.
enum class FlyRewardType : int32_t { Coin = 0, AutoCollect = 1, Boost = 2 };

}  // namespace pawtel
