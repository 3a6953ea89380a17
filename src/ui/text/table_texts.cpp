/*
 * Turns reference records and the progress built on them into texts in the player's language.
 * Plain names and descriptions come straight from Cell, which looks up the record's key and falls
 * back to the record's own text. Descriptions of upgrades, achievements and missions go on through
 * the GetDesc or GetDescText of their data object, with the text found as its argument. Chain
 * floor goals and purchase tips are instead formatted from texts of their own in the string table.
 */
#include "ui/text/table_texts.hpp"

#include <algorithm>

#include "model/tool_mgr.hpp"
#include "progression/achievement_data.hpp"
#include "progression/ceo_info.hpp"
#include "progression/mission_data.hpp"
#include "progression/mission_info.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/upgrade_info.hpp"
#include "refdata/ref_achievement.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_tip_gift.hpp"
#include "refdata/ref_tip_guide.hpp"
#include "refdata/ref_tip_news.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"
#include "ui/rooms/chain_floor.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// The view points into the string table or at the fallback, so it must be used or copied before
// the language changes or the record goes away.
std::string_view Cell(std::string_view table, int id, std::string_view field, std::string_view fallback) {
    return Localization::Instance().TableText(table, id, field, fallback);
}

}  // namespace

std::string_view TableTexts::UpgradeName(const RefUpgrade& record) {
    return Cell("upgrade", record.Index, "name", record.Name);
}

std::string TableTexts::UpgradeDesc(const UpgradeInfo& info) {
    const RefUpgrade& record = info.refUpgrade();
    return info.GetDesc(Cell("upgrade", record.Index, "desc", record.Desc));
}

std::string TableTexts::AchievementDesc(const AchievementData& data) {
    const RefAchievement& record = data.refAchievement();
    return data.GetDesc(Cell("achievement", record.Index, "desc", record.Desc));
}

std::string TableTexts::MissionDesc(const MissionInfo& info) {
    // The order matters: a mission with a chain floor goal is worded by hotel and floor, even if
    // it also has a record in the mission table.
    if (const std::optional<ChainFloor> goal = ChainFloor::GoalOf(info)) {
        return Localization::Instance().Format("mission.chain_floor",
                                               {std::to_string(goal->hotel), std::to_string(goal->floor)});
    }
    if (const MissionData* data = info.missionData(); data != nullptr) {
        const RefMission& record = data->refMission();
        return info.GetDescText(Cell("mission", record.MissionId, "desc", record.Desc));
    }
    // A mission without a record has no id to look up, so its key is made from its type, and its
    // own description serves when the table lacks that key.
    return info.GetDescText(
        Localization::Instance().GetOr(MissionInfo::GeneratedDescKey(info.MissionType()), info.GetDesc()));
}

std::string_view TableTexts::CEOName(const RefCEO& record) {
    return Cell("ceo", record.Index, "name", record.Name);
}

std::string_view TableTexts::CEODesc(const RefCEO& record) {
    return Cell("ceo", record.Index, "desc", record.Desc);
}

// A CEO not yet hired shows what hiring would bring, not the nothing it brings now.
std::string TableTexts::CEOSkills(const CEOInfo& info) {
    // The skill text is fetched through a callback, one skill record at a time, and is keyed by
    // the skill's Index, not by the CEO's.
    return info.GetSkillDescAt(std::max(info.Lv(), 1), [](const RefCEOSkill& skill) {
        return Cell("ceoskill", skill.Index, "desc", skill.Desc);
    });
}

std::string_view TableTexts::ShopDesc(const RefShop& record) {
    // Shop texts are keyed by ItemId, where most tables here use Index; the keys in the string
    // files must follow the same field.
    return Cell("shop", record.ItemId, "desc", record.Desc);
}

std::string TableTexts::PurchaseTip(const ShopItemInfo& offer, const ShopPurchase& purchase) {
    Localization& texts = Localization::Instance();
    // The tip of a failed purchase serves only as a sign that there is something to say: its
    // wording is replaced by the translated text, and an empty tip stays empty.
    if (!purchase.bought) {
        return purchase.tip.empty() ? std::string() : std::string(texts.Get("tip.no_diamonds"));
    }
    // A boost is named by its shop description; a purchase of another type is reported by the cash
    // it brought.
    if (offer.refShop().ItemType == ItemType::Boost) {
        return texts.Format("shop.bought_boost", {ShopDesc(offer.refShop())});
    }
    return texts.Format("shop.bought_cash", {ToolMgr::ACNum(purchase.cash, false, 3)});
}

std::string_view TableTexts::NewsTitle(const RefTipNews& record) {
    return Cell("tipnews", record.Index, "title", record.Title);
}

std::string_view TableTexts::NewsDesc(const RefTipNews& record) {
    return Cell("tipnews", record.Index, "desc", record.Desc);
}

std::string_view TableTexts::GuideDesc(const RefTipGuide& record) {
    return Cell("tipguide", record.Index, "desc", record.Desc);
}

std::string_view TableTexts::GiftDesc(const RefTipGift& record) {
    return Cell("tipgift", record.Index, "desc", record.Desc);
}

std::string_view TableTexts::WorldName(const RefWorld& record) {
    return Cell("world", record.Index, "name", record.WorldName);
}

}  // namespace pawtel
