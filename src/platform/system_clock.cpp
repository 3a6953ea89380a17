/*
 * Converts the system clock's time since 1970 to seconds, keeping the fraction.
 */
#include "platform/system_clock.hpp"

#include <chrono>

namespace pawtel {

double SystemClock::NowUtcSeconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace pawtel
