#include "scene/cut_down_proxy.hpp"

#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "refdata/object_pool.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

CutDownProxy::CutDownProxy(GameObject* itemGO)
    : ItemGO(itemGO),
      imgFill(itemGO->Find("percent") != nullptr ? itemGO->Find("percent")->GetComponent<WorldFill>()
                                                 : nullptr),
      startScale(itemGO->transform.LocalScale()) {
    // A bar recycled while growing in would otherwise come back at a partial scale.
    if (startScale.x <= 0.0f) {
        startScale = glm::vec3(1.0f);
    }
    Show(false, 0.0f);
}

void CutDownProxy::Show(bool show, float duration) {
    TweenMgr::Instance().Kill(scaleTW);
    if (duration <= 0.0f) {
        ItemGO->transform.SetLocalScale(show ? startScale : glm::vec3(0.0f));
        return;
    }
    scaleTW = TweenMgr::Instance().Scale(*ItemGO, show ? startScale : glm::vec3(0.0f), duration).Handle();
}

void CutDownProxy::Refresh(float current, float max) {
    if (imgFill != nullptr) {
        imgFill->SetFillAmount(max > 0.0f ? current / max : 0.0f);
    }
}

// The bar's own sprites keep facing the camera (Billboard), so only its place is set here.
void CutDownProxy::RefreshPos(const glm::vec3& localPosition) {
    ItemGO->transform.SetLocalPosition(localPosition);
}

void CutDownProxy::ClearData() {
    if (imgFill != nullptr) {
        imgFill->SetFillAmount(0.0f);
    }
    TweenMgr::Instance().Kill(scaleTW);
    ItemGO->transform.SetLocalScale(startScale);
    ObjectPool::Instance().Recycle(ItemGO, true);
}

}  // namespace pawtel
