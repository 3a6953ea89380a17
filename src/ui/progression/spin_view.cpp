/*
 * Draws one wheel segment from a SpinInfo: an icon and an amount chosen by reward type, set at the
 * segment's angle. SetData may be called again on the same segment with other data, and it also
 * makes a cleared segment visible again.
 */
#include "ui/progression/spin_view.hpp"

#include "model/tool_mgr.hpp"
#include "progression/desc_text.hpp"
#include "progression/spin_info.hpp"
#include "refdata/ref_spin.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

// The segment must not be null: it is dereferenced here and in every later call.
SpinView::SpinView(GameObject* segment) : ItemGO(segment) {
    imgIcon = FindControl<Image>(*ItemGO, "Image");
    txtCount = FindControl<Text>(*ItemGO, "Text");
}

void SpinView::SetData(SpinInfo* info, float segmentAngle) {
    spinInfo = info;
    angle = segmentAngle;
    // The rotation is local, so the segment keeps its slice while the parent wheel turns.
    ItemGO->transform.SetLocalEulerDegrees(glm::vec3(0.0f, 0.0f, segmentAngle));
    const double value = info->GetRewardValue();
    switch (info->refSpin().RewardType) {
        case RewardType::Diamond:
            SetSprite(imgIcon, "UI/diamond_11");
            SetText(txtCount, DescText::PlainNumber(static_cast<float>(value)));
            break;
        case RewardType::Coin:
            SetSprite(imgIcon, "UI/coin_02");
            SetText(txtCount, ToolMgr::ACNum(value, false, 3));
            break;
        case RewardType::Item:
            // One boost item: the template's coin would read as cash.
            SetSprite(imgIcon, "UI/energy");
            SetText(txtCount, Tr("spin.boost"));
            break;
    }
    ItemGO->SetActive(true);
}

}  // namespace pawtel
