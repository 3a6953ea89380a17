#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pawtel {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

// Names of an enumeration's values, so that table cells and dumps can use them. Each enumeration
// provides
//   static constexpr std::string_view NAME;            the enumeration's own name, for messages
//   static constexpr std::array<EnumEntry<E>, N> VALUES;
template <class E>
struct EnumTraits;

namespace enum_detail {

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace enum_detail

// The value named by text in any letter case; nothing when no value has that name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view text) {
    for (const EnumEntry<E>& entry : EnumTraits<E>::VALUES) {
        if (enum_detail::EqualsIgnoreCase(entry.name, text)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The declared value with this number; nothing for a number no value has.
template <class E>
constexpr std::optional<E> EnumFromNumber(long long number) {
    for (const EnumEntry<E>& entry : EnumTraits<E>::VALUES) {
        if (static_cast<long long>(entry.value) == number) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The value's name; the empty text for a value that was never declared.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumTraits<E>::VALUES) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace pawtel
