#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// How money texts show amounts of 1000 and more; smaller amounts are always the whole number.
//   Abbreviated  1.23K, 45.6M     suffixes of the units table (the game's own form)
//   Scientific   1.23e15          three significant digits, exponent of any size
//   Engineering  12.3e15          three significant digits, exponent a multiple of three
//   Long         1.23 quadrillion the mantissa of Abbreviated, then the spelled-out name
enum class Notation { Abbreviated, Scientific, Engineering, Long };

// The player's choice of notation, read once from the store and written at every change.
class NumberNotation : public Singleton<NumberNotation> {
  public:
    // The notation's name as text; an absent key or an unknown name reads Abbreviated.
    static constexpr std::string_view SAVE_KEY = SaveKeys::NUMBER_NOTATION;

    NumberNotation();

    Notation Current() const { return current_; }
    void Set(Notation notation);

    static std::string_view Name(Notation notation);
    static std::optional<Notation> FromName(std::string_view name);
    static bool IsExponent(Notation notation);

    // A positive finite amount as mantissa "e" exponent (Scientific or Engineering), from its
    // first 15 significant digits rounded half away from zero to three.
    static std::string ExponentText(double amount, Notation notation);
    // The short-scale name of 1000 to the power divisions ("thousand", "million", ...
    // "uncentillion"); empty for divisions outside 1..LONG_NAME_COUNT.
    static const std::string& LongName(int divisions);
    // Every power of 1000 a finite double can reach has a name.
    static constexpr int LONG_NAME_COUNT = 102;

    // What the Long notation writes after the mantissa for 1000 to the power divisions, its
    // separator included (" million"); empty outside 1..LONG_NAME_COUNT.
    const std::string& LongSuffix(int divisions) const;
    // The player's language installs its own words, index d for divisions d (index 0 unused);
    // a missing or empty word keeps the English name. A word in Latin letters is set off from
    // the digits by a space, any other follows them directly, as Chinese is written (1.5百万).
    void SetLongSuffixes(std::span<const std::string> words);

  private:
    Notation current_ = Notation::Abbreviated;
    std::vector<std::string> longSuffixes_;
};

}  // namespace pawtel
