/*
 * Shows a payout as floating text for a fixed time, then switches its object off. Awake finds the
 * animator and the text on one child, Show fills and starts them, and Update runs down the
 * countdown that Show sets, which also tells whether the text is up.
 */
#include "scene/fx_earn_proxy.hpp"

#include <fmt/format.h>

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void FxEarnProxy::Awake() {
    GameObject* text = gameObject()->Find("Text (TMP)");
    if (text != nullptr) {
        animEarn = text->GetComponent<Animator>();
        txtEarn = text->GetComponent<WorldText>();
    }
}

void FxEarnProxy::Update() {
    // Without this check a text that has not been shown yet would be switched off on its first
    // update.
    if (!IsShowing()) {
        return;
    }
    secondsLeft_ -= Time::DeltaTime();
    if (!IsShowing()) {
        gameObject()->SetActive(false);
    }
}

// Written into a fixed buffer and assigned, so the text's storage is reused from one payout to
// the next.
void FxEarnProxy::WriteText(double gain) {
    std::array<char, 96> buffer{};
    const size_t room = buffer.size() - 1;
    auto written = fmt::format_to_n(buffer.data(), room, "+{}", ToolMgr::ACNumToRound(gain, 3));
    const double mul = BoostMgr::Instance().GetTotalMul();
    // The size is the length the first line needs, not what was written, so a line that fills the
    // buffer skips the multiplier and the subtraction below cannot wrap.
    if (mul > 1.0 && written.size < room) {
        written = fmt::format_to_n(written.out, room - written.size, "\nx{}", mul);
    }
    txtEarn->text.assign(buffer.data(), static_cast<size_t>(written.out - buffer.data()));
}

void FxEarnProxy::Show(double gain) {
    secondsLeft_ = SHOW_SECONDS;
    if (animEarn != nullptr && !animEarn->CurrentState().empty()) {
        animEarn->Play(animEarn->CurrentState());
    }
    if (txtEarn != nullptr) {
        WriteText(gain);
    }
    gameObject()->transform.SetLocalEulerDegrees({0.0f, -45.0f, 0.0f});
    gameObject()->SetActive(true);
}

}  // namespace pawtel
