#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.hpp"

namespace pawtel {

class ToolMgr {
  public:
    // Calls the callback after the given seconds of frame time, on a routine of CoDelegator.
    static void DelayCallBack(std::function<void()> callback, float seconds);
    // The same routine, not started.
    static Routine CoDelayCallBack(std::function<void()> callback, float seconds);

    // Money text: divided by 1000 while it has more than unitCount integer digits, up to two
    // decimals with trailing zeros dropped, then the unit suffix (1234 -> "1.23K"). Digits are
    // those of the first 15 significant ones, rounded half away from zero. A negative amount is
    // the text of its size after "-"; infinity reads as the largest amount, NaN as "0". An amount
    // past the units table keeps the last unit and a longer mantissa. Amounts of 10^unitCount
    // and more follow the player's NumberNotation; this is its Abbreviated form.
    static std::string ACNum(double num, bool getFloat, int unitCount);
    // As ACNum, without decimals.
    static std::string ACNumToRound(double num, int unitCount);
    // The suffix after n divisions by 1000: unit n - 1 of the units table; empty for n < 1 or a
    // unit the table lacks.
    static std::string GetUnit(int n);
    // "MM:SS" of a countdown, minutes unbounded; negative or NaN seconds read as 0.
    static std::string GetTimeDesc(float seconds, bool containZero);
};

}  // namespace pawtel
