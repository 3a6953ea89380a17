/*
 * Makes an amount finite before rounding it, so the rounding never receives NaN or infinity.
 */
#include "model/money_math.hpp"

#include <cmath>
#include <limits>

#include "core/util.hpp"
#include "engine/services/log.hpp"

namespace pawtel {

double MoneyMath::Finite(double amount) {
    if (std::isnan(amount)) {
        Log::Error("Money amount is NaN; held as 0");
        return 0.0;
    }
    constexpr double LARGEST = std::numeric_limits<double>::max();
    // copysign keeps the sign, so negative infinity becomes the lowest finite double.
    return std::isinf(amount) ? std::copysign(LARGEST, amount) : amount;
}

double MoneyMath::Whole(double amount) {
    return Util::RoundHalfEven(Finite(amount));
}

}  // namespace pawtel
