/*
 * Keeps a room's sign in step with its floor. Create hangs a hidden text under the room; Refresh
 * then shows or hides it, works out the boosted income and calls Write only when a figure or the
 * wording differs from what was last written. The wording comes from one function shared by all
 * labels, so SetFormQuery has to run before an open room's text can be filled in.
 */
#include "scene/floor_label.hpp"

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"
#include "engine/services/missing_hook.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {
namespace {

// Mirrors the upgrade sign at the room's top right, in front of the room's contents.
constexpr glm::vec3 LABEL_POSITION{-3.3f, 3.95f, -1.5f};
constexpr float LABEL_SIZE = 0.38f;
// Navy, outlined in navy: bold on the rooms' light walls.
constexpr glm::vec4 LABEL_COLOUR{0.12f, 0.16f, 0.27f, 1.0f};
constexpr float LABEL_MAX_WIDTH = 3.6f;

// A static inside the function is built at its first use, so the query can be installed without
// regard to the order in which globals are initialised.
FloorLabel::FormQuery& InstalledForm() {
    static FloorLabel::FormQuery query;
    return query;
}

}  // namespace

void FloorLabel::SetFormQuery(FormQuery query) {
    InstalledForm() = std::move(query);
}

void FloorLabel::Create(GameObject* room) {
    if (room == nullptr) {
        return;
    }
    GameObject* label = room->CreateChild("FloorLabel");
    label->transform.SetLocalPosition(LABEL_POSITION);
    text_ = label->AddComponent<WorldText>();
    text_->size = LABEL_SIZE;
    text_->color = LABEL_COLOUR;
    text_->maxWidth = LABEL_MAX_WIDTH;
    label->SetActive(false);
}

void FloorLabel::Refresh(const FloorInfo* floor) {
    if (text_ == nullptr) {
        return;
    }
    // An unlocked floor still at level 0 counts as closed and shows no sign.
    const bool open = floor != nullptr && floor->State == FloorState::Unlock && floor->Level() > 0;
    GameObject* label = text_->gameObject();
    if (label->ActiveSelf() != open) {
        label->SetActive(open);
    }
    if (!open) {
        return;
    }
    const FormQuery& form = InstalledForm();
    if (!form) {
        ReportMissingHook("FloorLabel: the wording of a room's sign");
        return;
    }
    const double income =
        floor->GetPerSecondIncome() * static_cast<double>(BoostMgr::Instance().GetTotalMul());
    const std::string_view wording = form();
    // shownLevel_ starts at -1, which no open room can have, so the first comparison leads to a
    // write.
    if (floor->Level() != shownLevel_ || income != shownIncome_ || wording != shownForm_) {
        Write(floor->Level(), income, wording);
    }
}

void FloorLabel::Write(int level, double income, std::string_view form) {
    // Stored before the formatting, so a wording that fails is logged once per change and not on
    // each frame.
    shownLevel_ = level;
    shownIncome_ = income;
    shownForm_.assign(form);
    const std::string amount = ToolMgr::ACNum(income, false, 3);
    try {
        text_->text = fmt::format(fmt::runtime(form), level, amount);
    } catch (const fmt::format_error&) {
        // A wording with a broken placeholder still shows the figures.
        Log::ErrorF("room sign wording does not format: {0}", form);
        text_->text = fmt::format("{} · {}", level, amount);
    }
}

}  // namespace pawtel
