#pragma once

#include "engine/services/clock.hpp"

namespace pawtel {

// The system's UTC clock: the only place the game reads real time.
class SystemClock : public Clock {
  public:
    double NowUtcSeconds() const override;
};

}  // namespace pawtel
