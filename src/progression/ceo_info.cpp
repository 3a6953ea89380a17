/*
 * Keeps the level of one CEO, prices its upgrades and describes what its skills add. The
 * constructor reads the saved level and resolves the record's comma-separated skill IDs to table
 * rows. Upgrade checks the maximum level and the wallet, takes the diamonds, stores the next level
 * and sends CEOUpgrade. The description methods all end in GetSkillDescAt, whose level and text
 * callback are arguments, so a level other than the current one or a translated text goes through
 * the same code.
 */
#include "progression/ceo_info.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "progression/desc_text.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"

namespace pawtel {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone yields an empty view, which ParseSkills reports as a bad piece.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

double AdditionAt(const RefCEOSkill& skill, int level) {
    return skill.Add * level;
}

}  // namespace

CEOInfo::CEOInfo(const RefCEO* record) : refCEO_(record), lvKey_(SaveKeys::CEOLvKey(record->Index)) {
    lv_ = LocalSave::GetInt(lvKey_, 0);
    ParseSkills();
}

// A piece that is not a number is skipped with its own line, so one typo costs one skill rather
// than the CEO.
void CEOInfo::ParseSkills() {
    std::string_view rest = refCEO_->Skills;
    while (!rest.empty()) {
        // For the last piece comma is npos, and substr takes all that is left. "3,,7" reports its
        // empty middle piece, while the trailing comma of "3," just ends the loop.
        const size_t comma = rest.find(',');
        const std::string_view piece = Trimmed(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // from_chars stops without an error at the first character that is no digit, so the end
        // test is what refuses "12x"; a number too large for int is refused by the error code.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            Log::ErrorF("CEOInfo {}: skill \"{}\" in \"{}\" is not a skill ID; skipped", Index(), piece,
                        refCEO_->Skills);
            continue;
        }
        if (const RefCEOSkill* skill = RefCEOSkill::GetRef(id)) {
            skillList_.push_back(skill);
        }
    }
}

int CEOInfo::Index() const {
    return refCEO_->Index;
}

void CEOInfo::SetLv(int level) {
    lv_ = level;
    LocalSave::SetInt(lvKey_, level);
}

double CEOInfo::GetCostAt(int level) const {
    // Level 1 costs Cost itself and level 3 costs Cost plus two steps. Level 0 comes out one step
    // below Cost, and the floor at 0 keeps a small Cost from turning into a negative price.
    const int64_t cost =
        static_cast<int64_t>(refCEO_->Cost) + int64_t{UPGRADE_COST_STEP} * level - UPGRADE_COST_STEP;
    return static_cast<double>(std::max<int64_t>(cost, 0));
}

bool CEOInfo::CanUpgrade() const {
    return GetCost() <= CurrencyMgr::Instance().Diamond();
}

bool CEOInfo::Upgrade(bool free) {
    if (IsMax()) {
        Log::InfoF("CEOInfo {}: already at level {}", Index(), lv_);
        return false;
    }
    if (!free && !CanUpgrade()) {
        return false;
    }
    if (!free) {
        CurrencyMgr& wallet = CurrencyMgr::Instance();
        // Paid before SetLv, while GetCost still gives the price that CanUpgrade compared with the
        // wallet.
        wallet.SetDiamond(wallet.Diamond() - GetCost());
    }
    SetLv(lv_ + 1);
    Send::SendMsg(SendType::CEOUpgrade);
    return true;
}

bool CEOInfo::TryUpgrade() {
    // A CEO at level 0 is refused here, although Upgrade itself would raise it to 1.
    return lv_ >= 1 && Upgrade(false);
}

double CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    return AdditionAt(skill, lv_);
}

std::string CEOInfo::GetSkillDesc() const {
    return GetSkillDesc([](const RefCEOSkill& skill) { return std::string_view(skill.Desc); });
}

std::string CEOInfo::GetSkillDesc(const std::function<std::string_view(const RefCEOSkill&)>& formatOf) const {
    return GetSkillDescAt(lv_, formatOf);
}

std::string CEOInfo::GetSkillDescAt(
    int level, const std::function<std::string_view(const RefCEOSkill&)>& formatOf) const {
    std::string lines;
    for (const RefCEOSkill* skill : skillList_) {
        // An Add of 0.25 at level 2 gives 0.5 and reads as +50; an AwayTime Add of 10 at level 2
        // reads as +20.
        double value = AdditionAt(*skill, level);
        // Away time is in minutes; every other kind reads as a percentage.
        if (skill->CEOSkillType != CEOSkillType::AwayTime) {
            value *= 100.0;
        }
        const std::string number = (value >= 0.0 ? "+" : "") + DescText::PlainNumber(value);
        if (!lines.empty()) {
            lines.push_back('\n');
        }
        lines += DescText::Fill(formatOf(*skill), number);
    }
    return lines;
}

const std::string& CEOInfo::GetName() const {
    return refCEO_->Name;
}

const std::string& CEOInfo::GetCEOIcon() const {
    return refCEO_->Icon;
}

}  // namespace pawtel
