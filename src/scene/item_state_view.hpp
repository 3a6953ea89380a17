/*
 * Names three states with fixed values, stored as 32-bit integers.
 */
#pragma once

#include <cstdint>

namespace pawtel {

enum class SwimmingPoolState : int32_t { None = 0, InBeachChair = 1, InPool = 2 };

}  // namespace pawtel
