#pragma once

namespace pawtel {

// Every amount of money the model holds is whole and finite.
class MoneyMath {
  public:
    // Rounded half to even; beyond the largest finite double it is clamped to it (sign kept), and
    // NaN becomes 0 with an error line, so no amount is ever held or stored as infinity or NaN.
    static double Whole(double amount);
    // Clamped like Whole, without rounding.
    static double Finite(double amount);
};

}  // namespace pawtel
