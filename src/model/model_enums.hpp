#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "refdata/enum_traits.hpp"

namespace pawtel {

// Lock states of a floor; the transitions are tabled above FloorInfo's unlocking half.
enum class FloorState : int32_t {
    Lock = 0,
    Unlock = 1,
    CanUnlock = 2,
    WaitCutDown = 3,
    CompleteCutDown = 4,
};

// Where a dog is in its walk to its facility. The name is what a dog stores.
enum class DogState : int32_t {
    None = 0,
    ToPointInPath = 1,
    ToPoint = 2,
    InPoint = 3,
};

enum class ItemState : int32_t {
    None = 0,
    InUse = 1,
};

template <>
struct EnumTraits<FloorState> {
    static constexpr std::string_view NAME = "FloorState";
    static constexpr std::array<EnumEntry<FloorState>, 5> VALUES{{
        {"Lock", FloorState::Lock},
        {"Unlock", FloorState::Unlock},
        {"CanUnlock", FloorState::CanUnlock},
        {"WaitCutDown", FloorState::WaitCutDown},
        {"CompleteCutDown", FloorState::CompleteCutDown},
    }};
};

template <>
struct EnumTraits<DogState> {
    static constexpr std::string_view NAME = "DogState";
    static constexpr std::array<EnumEntry<DogState>, 4> VALUES{{
        {"None", DogState::None},
        {"ToPointInPath", DogState::ToPointInPath},
        {"ToPoint", DogState::ToPoint},
        {"InPoint", DogState::InPoint},
    }};
};

}  // namespace pawtel
