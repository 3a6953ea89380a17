#pragma once

#include <string>
#include <string_view>

#include "core/save_keys.hpp"

namespace pawtel {

class RefBoost;

// The backpack count of one boost record: items held, each adding the record's time to the
// timer of its kind when used.
class BoostInfo {
  public:
    static constexpr std::string_view BOOST_BACKPACK_KEY = SaveKeys::BOOST_BACKPACK;

    explicit BoostInfo(const RefBoost* record);

    // Takes count items and adds their time; an error line and no change when too few are held.
    void Use(int count);
    void Add(bool showTip);

    int BoostBackpack() const { return boostBackpack_; }
    // Stores the count and publishes BoostBackpackChange.
    void SetBoostBackpack(int count);
    int Index() const { return index_; }
    const RefBoost& Record() const { return *refBoost_; }

  private:
    const RefBoost* refBoost_;
    int index_;
    std::string key_;
    int boostBackpack_ = 0;
};

}  // namespace pawtel
