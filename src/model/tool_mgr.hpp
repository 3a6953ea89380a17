#pragma once

#include <functional>

#include "engine/routines/routine.hpp"

namespace pawtel {

class ToolMgr {
  public:
    // Calls the callback after the given seconds of frame time, on a routine of CoDelegator.
    static void DelayCallBack(std::function<void()> callback, float seconds);
    // The same routine, not started.
    static Routine CoDelayCallBack(std::function<void()> callback, float seconds);
};

}  // namespace pawtel
