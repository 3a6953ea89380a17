/*
 * Declares the enumerations and, for each, an EnumTraits specialisation that pairs its values with
 * their spelling in the tables. RefBase::GetEnum tries a cell as a name first and as a number
 * second, then falls back to E{}, which is number 0. The enumerator numbered 0, where there is
 * one, is therefore also what an empty or unknown cell reads as. Adding a value takes an
 * enumerator, a VALUES entry and a larger array size, all in step.
 */
#pragma once

#include <array>
#include <cstdint>

#include "refdata/enum_traits.hpp"

namespace pawtel {

// The enumerations whose value names appear in the reference tables. Cells name a value in any
// letter case or give its number; the numbers are part of the table data and must not change.

enum class FactoryType : int32_t {
    Dog = 0,
};

enum class ProductType : int32_t {
    // Numbering starts at 1, so the fallback ProductType{} is 0 and equals no enumerator; code
    // that switches on the type can meet that value.
    Money = 1,
};

// The digit in a name is not its number: a cell "2" reads as UpgradePrice1, and UpgradePrice2 is
// 3.
enum class CEOSkillType : int32_t {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6,
};

// The numbers are positions and not factors: a cell "5" reads as Boost_x50, while Boost_x5 is
// number 2.
enum class BoostType : int32_t {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};

enum class UnLockType : int32_t {
    // Doubles as the result for an empty cell, so such a row reads the same as one that says None.
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};

enum class ItemType : int32_t {
    // Number 0 is a real item here, so an empty cell cannot be told apart from a written TimeWarp.
    TimeWarp = 0,
    Boost = 1,
};

// The numbers have gaps, so they cannot serve as array indexes. A cell "4" matches no value, is
// logged and reads as Null.
enum class MissionType : int32_t {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300,
};

enum class MissionMethod : int32_t {
    Global = 0,
    Single = 1,
};

enum class RewardType : int32_t {
    Coin = 0,
    Item = 1,
    // Diamond is 2 here but 4 in UnLockType, so a number means something only together with its
    // enum and must not be cast across.
    Diamond = 2,
};

enum class UpgradeType : int32_t {
    Common = 0,
    Epic = 1,
};

enum class ProfitType : int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Efficiency = 2,
    Revenue = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    GoldProduct = 7,
    FreeCash = 8,
    // Shares its name with CEOSkillType::AwayTime, which is 0; the scoped enums keep the two
    // apart.
    AwayTime = 9,
};

enum class AchievementType : int32_t {
    Product = 0,
};

enum class TipGiftType : int32_t {
    None = 0,
    Cash = 1,
    GoldProduct = 2,
};

enum class TipGuideType : int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};

enum class TipGuildShowType : int32_t {
    Sigle = 0,
    Random = 1,
};

// NAME goes into the error message when a cell matches nothing; VALUES holds the accepted
// spellings.
template <>
struct EnumTraits<FactoryType> {
    static constexpr std::string_view NAME = "FactoryType";
    // The outer braces belong to std::array and the inner ones to the array inside it.
    static constexpr std::array<EnumEntry<FactoryType>, 1> VALUES{{
        {"Dog", FactoryType::Dog},
    }};
};

template <>
struct EnumTraits<ProductType> {
    static constexpr std::string_view NAME = "ProductType";
    static constexpr std::array<EnumEntry<ProductType>, 1> VALUES{{
        {"Money", ProductType::Money},
    }};
};

template <>
struct EnumTraits<CEOSkillType> {
    static constexpr std::string_view NAME = "CEOSkillType";
    // The size is written by hand: one entry too many fails to compile, but one too few compiles
    // and leaves a last element built from {}.
    static constexpr std::array<EnumEntry<CEOSkillType>, 7> VALUES{{
        {"AwayTime", CEOSkillType::AwayTime},
        {"AwayProfit", CEOSkillType::AwayProfit},
        {"UpgradePrice1", CEOSkillType::UpgradePrice1},
        {"UpgradePrice2", CEOSkillType::UpgradePrice2},
        {"Profits", CEOSkillType::Profits},
        {"FactorTime", CEOSkillType::FactorTime},
        {"FloorTime", CEOSkillType::FloorTime},
    }};
};

template <>
struct EnumTraits<BoostType> {
    static constexpr std::string_view NAME = "BoostType";
    static constexpr std::array<EnumEntry<BoostType>, 9> VALUES{{
        {"Boost_x2", BoostType::Boost_x2},
        {"Boost_x4", BoostType::Boost_x4},
        {"Boost_x5", BoostType::Boost_x5},
        {"Boost_x10", BoostType::Boost_x10},
        {"Boost_x20", BoostType::Boost_x20},
        {"Boost_x50", BoostType::Boost_x50},
        {"Boost_x100", BoostType::Boost_x100},
        {"Boost_x500", BoostType::Boost_x500},
        {"Boost_x1000", BoostType::Boost_x1000},
    }};
};

template <>
struct EnumTraits<UnLockType> {
    static constexpr std::string_view NAME = "UnLockType";
    static constexpr std::array<EnumEntry<UnLockType>, 5> VALUES{{
        {"None", UnLockType::None},
        {"Gold", UnLockType::Gold},
        {"Task", UnLockType::Task},
        {"AD", UnLockType::AD},
        {"Diamond", UnLockType::Diamond},
    }};
};

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view NAME = "ItemType";
    static constexpr std::array<EnumEntry<ItemType>, 2> VALUES{{
        {"TimeWarp", ItemType::TimeWarp},
        {"Boost", ItemType::Boost},
    }};
};

template <>
struct EnumTraits<MissionType> {
    static constexpr std::string_view NAME = "MissionType";
    // An entry's place is not its number: PlayTime stands at index 4 and has the value 100.
    static constexpr std::array<EnumEntry<MissionType>, 7> VALUES{{
        {"Null", MissionType::Null},
        {"UnlockFactory", MissionType::UnlockFactory},
        {"ReachFloor", MissionType::ReachFloor},
        {"ReachFloorAny", MissionType::ReachFloorAny},
        {"PlayTime", MissionType::PlayTime},
        {"Earn", MissionType::Earn},
        {"Spend", MissionType::Spend},
    }};
};

template <>
struct EnumTraits<MissionMethod> {
    static constexpr std::string_view NAME = "MissionMethod";
    static constexpr std::array<EnumEntry<MissionMethod>, 2> VALUES{{
        {"Global", MissionMethod::Global},
        {"Single", MissionMethod::Single},
    }};
};

template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view NAME = "RewardType";
    static constexpr std::array<EnumEntry<RewardType>, 3> VALUES{{
        {"Coin", RewardType::Coin},
        {"Item", RewardType::Item},
        {"Diamond", RewardType::Diamond},
    }};
};

template <>
struct EnumTraits<UpgradeType> {
    static constexpr std::string_view NAME = "UpgradeType";
    static constexpr std::array<EnumEntry<UpgradeType>, 2> VALUES{{
        {"Common", UpgradeType::Common},
        {"Epic", UpgradeType::Epic},
    }};
};

template <>
struct EnumTraits<ProfitType> {
    static constexpr std::string_view NAME = "ProfitType";
    // Cells are matched against these strings, so renaming an enumerator alone leaves the table
    // format as it was, while changing a string makes cells with the old spelling fall back to
    // ConveyorSpeed.
    static constexpr std::array<EnumEntry<ProfitType>, 10> VALUES{{
        {"ConveyorSpeed", ProfitType::ConveyorSpeed},
        {"ProductPrice", ProfitType::ProductPrice},
        {"Efficiency", ProfitType::Efficiency},
        {"Revenue", ProfitType::Revenue},
        {"AutoCollectTime", ProfitType::AutoCollectTime},
        {"BoostTime", ProfitType::BoostTime},
        {"ResearchCost", ProfitType::ResearchCost},
        {"GoldProduct", ProfitType::GoldProduct},
        {"FreeCash", ProfitType::FreeCash},
        {"AwayTime", ProfitType::AwayTime},
    }};
};

template <>
struct EnumTraits<AchievementType> {
    static constexpr std::string_view NAME = "AchievementType";
    static constexpr std::array<EnumEntry<AchievementType>, 1> VALUES{{
        {"Product", AchievementType::Product},
    }};
};

template <>
struct EnumTraits<TipGiftType> {
    static constexpr std::string_view NAME = "TipGiftType";
    // GoldProduct is 2 here and 7 in ProfitType, so the two tables need different numbers for the
    // same name.
    static constexpr std::array<EnumEntry<TipGiftType>, 3> VALUES{{
        {"None", TipGiftType::None},
        {"Cash", TipGiftType::Cash},
        {"GoldProduct", TipGiftType::GoldProduct},
    }};
};

template <>
struct EnumTraits<TipGuideType> {
    static constexpr std::string_view NAME = "TipGuideType";
    static constexpr std::array<EnumEntry<TipGuideType>, 8> VALUES{{
        {"Upgrade", TipGuideType::Upgrade},
        {"Research", TipGuideType::Research},
        {"Achievement", TipGuideType::Achievement},
        {"Mission", TipGuideType::Mission},
        {"Farm", TipGuideType::Farm},
        {"Shop", TipGuideType::Shop},
        {"GoldItem", TipGuideType::GoldItem},
        {"Spin", TipGuideType::Spin},
    }};
};

template <>
struct EnumTraits<TipGuildShowType> {
    static constexpr std::string_view NAME = "TipGuildShowType";
    // "Sigle" is the spelling a cell has to use; any letter case will do.
    static constexpr std::array<EnumEntry<TipGuildShowType>, 2> VALUES{{
        {"Sigle", TipGuildShowType::Sigle},
        {"Random", TipGuildShowType::Random},
    }};
};

}  // namespace pawtel
