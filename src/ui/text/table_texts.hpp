#pragma once

#include <string>
#include <string_view>

namespace pawtel {

class AchievementData;
class CEOInfo;
class MissionInfo;
class RefCEO;
class RefShop;
class RefTipGift;
class RefTipGuide;
class RefTipNews;
class RefUpgrade;
class RefWorld;
class UpgradeInfo;
struct ShopPurchase;
class ShopItemInfo;

// The reference-table texts the windows show, in the player's language. Each reads the key
// "<table>.<id>.<field>" of the string table and falls back to the table's own cell. Windows
// call these when they fill a row or the language changes, never per frame.
class TableTexts {
  public:
    static std::string_view UpgradeName(const RefUpgrade& record);
    static std::string UpgradeDesc(const UpgradeInfo& info);
    static std::string AchievementDesc(const AchievementData& data);
    static std::string MissionDesc(const MissionInfo& info);
    static std::string_view CEOName(const RefCEO& record);
    static std::string_view CEODesc(const RefCEO& record);
    // The skills at the level held, or at the first level for a CEO not yet hired.
    static std::string CEOSkills(const CEOInfo& info);
    static std::string_view ShopDesc(const RefShop& record);
    // The message after a click on a shop offer: what was bought, or why nothing was.
    static std::string PurchaseTip(const ShopItemInfo& offer, const ShopPurchase& purchase);
    static std::string_view NewsTitle(const RefTipNews& record);
    static std::string_view NewsDesc(const RefTipNews& record);
    static std::string_view GuideDesc(const RefTipGuide& record);
    static std::string_view GiftDesc(const RefTipGift& record);
    static std::string_view WorldName(const RefWorld& record);
};

}  // namespace pawtel
