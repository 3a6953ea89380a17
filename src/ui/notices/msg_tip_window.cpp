/*
 * Shows a single text banner that fades out and closes by itself. ShowTip fills the one instance
 * and opens it; Update then counts curTime up to closeTime, starts the fade through SetTrigger and
 * launches CoClose, which closes the window when the fade is over. A set coDelay marks the closing
 * phase: it stops the timer and makes the close button do nothing.
 */
#include "ui/notices/msg_tip_window.hpp"

#include "ui/framework/ui_find.hpp"

#include <charconv>

#include "core/co_delegator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {

void MsgTipWindow::ShowTip(std::string_view text, std::span<const std::string> args, float seconds) {
    MsgTipWindow* window = Instance();
    if (window == nullptr) {
        return;
    }
    window->closeTime = seconds;
    if (window->txtTitle != nullptr) {
        window->txtTitle->text = FormatTip(text, args);
    }
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

// Scans left to right and never rescans an inserted argument, so braces inside an argument stay
// literal. With the single argument "5", "Win {0} of {2}" becomes "Win 5 of {2}". Without
// arguments the text is returned untouched.
std::string MsgTipWindow::FormatTip(std::string_view text, std::span<const std::string> args) {
    if (args.empty()) {
        return std::string(text);
    }
    std::string formatted;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        const size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // An opening brace that is never closed ends the scan, and the rest is appended as it
        // stands.
        if (close == std::string_view::npos) {
            break;
        }
        formatted.append(text.substr(at, open - at));
        const std::string_view digits = text.substr(open + 1, close - open - 1);
        size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Everything between the braces must be one number: "{}", "{1x}" and "{-1}" are copied
        // through with their braces.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
            index < args.size()) {
            formatted.append(args[index]);
        } else {
            formatted.append(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    formatted.append(text.substr(at));
    return formatted;
}

void MsgTipWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtTitle = FindControl<Text>(window, "Root/imgBG/txtTitle");
    if (GameObject* background = FindObject(window, "Root/imgBG")) {
        m_anim = background->GetComponent<CanvasGroup>();
        if (m_anim == nullptr) {
            m_anim = background->AddComponent<CanvasGroup>();
        }
    }
    btnClose = FindControl<Button>(window, "Root/btnClose");
    OnTap(btnClose, [this] { OnCloseButton(); });
}

void MsgTipWindow::OnPreOpen() {
    curTime = 0.0f;
}

void MsgTipWindow::OnOpen() {
    closeAnimTime_ = -1.0f;
    if (m_anim != nullptr) {
        m_anim->alpha = 1.0f;
    }
    // A close routine still waiting from an earlier showing would shut this one early.
    if (coDelay) {
        CoDelegator::Instance().StopRoutine(*coDelay);
        coDelay.reset();
    }
}

void MsgTipWindow::Update() {
    BaseWindow::Update();
    // Runs before the coDelay return below, since the fade plays while closing: 0.25 s in, alpha
    // is 0.5.
    if (closeAnimTime_ >= 0.0f && m_anim != nullptr) {
        closeAnimTime_ += Time::DeltaTime();
        m_anim->alpha = 1.0f - std::min(1.0f, closeAnimTime_ / CLOSE_ANIM_SECONDS);
    }
    if (coDelay) {
        return;
    }
    curTime += Time::DeltaTime();
    if (curTime >= closeTime) {
        curTime = 0.0f;
        SetTrigger("Close");
        coDelay = CoDelegator::Instance().StartRoutine(CoClose());
    }
}

void MsgTipWindow::SetTrigger(std::string_view trigger) {
    if (trigger == "Close") {
        closeAnimTime_ = 0.0f;
    }
}

Routine MsgTipWindow::CoClose() {
    co_await WaitSeconds{CLOSE_ANIM_SECONDS};
    WindowMgr::Instance().CloseWindow<MsgTipWindow>();
    coDelay.reset();
}

void MsgTipWindow::OnCloseButton() {
    if (!coDelay) {
        // Makes the next Update take the ordinary timeout path, fade included.
        curTime = closeTime;
    }
}

}  // namespace pawtel
