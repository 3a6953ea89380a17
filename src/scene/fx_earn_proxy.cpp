#include "scene/fx_earn_proxy.hpp"

#include <fmt/format.h>

#include "core/co_delegator.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "scene/dog_item_view.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {
namespace {

Routine ClearAfter(FxEarnProxy* proxy, float seconds) {
    co_await WaitSeconds{seconds};
    proxy->ClearData();
}

}  // namespace

void FxEarnProxy::Awake() {
    GameObject* text = gameObject()->Find("Text (TMP)");
    if (text != nullptr) {
        animEarn = text->GetComponent<Animator>();
        txtEarn = text->GetComponent<WorldText>();
    }
}

void FxEarnProxy::SetData(double gain, DogItemView* dog) {
    DogView = dog;
    State = ItemState::InUse;
    if (animEarn != nullptr && !animEarn->CurrentState().empty()) {
        animEarn->Play(animEarn->CurrentState());
    }
    if (txtEarn != nullptr) {
        txtEarn->text = "+" + ToolMgr::ACNumToRound(gain, 3);
        const float mul = BoostMgr::Instance().GetTotalMul();
        if (mul > 1.0f) {
            txtEarn->text += fmt::format("\nx{}", mul);
        }
    }
    gameObject()->transform.SetLocalEulerDegrees({0.0f, -45.0f, 0.0f});
    gameObject()->SetActive(true);
    if (timer_ != 0) {
        CoDelegator::Instance().StopRoutine(timer_);
    }
    timer_ = CoDelegator::Instance().StartRoutine(ClearAfter(this, SHOW_SECONDS));
}

void FxEarnProxy::ClearData() {
    if (State == ItemState::None) {
        return;
    }
    State = ItemState::None;
    if (timer_ != 0) {
        CoDelegator::Instance().StopRoutine(timer_);
        timer_ = 0;
    }
    DogItemView* dog = DogView;
    DogView = nullptr;
    ObjectPool::Instance().Recycle(gameObject(), true);
    if (dog != nullptr) {
        dog->RemoveEarnProxy(this);
    }
}

}  // namespace pawtel
