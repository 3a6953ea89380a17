#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/routines/routine.hpp"
#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class CanvasGroup;
class Text;

// The one transient banner: shown for closeTime seconds, then its closing animation (the
// "Close" trigger on Root/imgBG) plays for CLOSE_ANIM_SECONDS and the window closes itself.
//
//   state    timer          close button         next
//   shown    counts         jumps to closeTime   closing at closeTime
//   closing  stopped        ignored              closed after 0.5 s
//   a tip shown while open only changes the text; the timer goes on.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "MsgTipWindow";
    static constexpr float CLOSE_ANIM_SECONDS = 0.5f;

    static constexpr float DEFAULT_SHOW_SECONDS = 1.5f;

    // The text with "{0}", "{1}" … replaced by the arguments; opens the banner for the seconds.
    static void ShowTip(std::string_view text, std::span<const std::string> args = {},
                        float seconds = DEFAULT_SHOW_SECONDS);
    // Composite formatting: "{n}" becomes args[n]; a placeholder without an argument stays as is.
    static std::string FormatTip(std::string_view text, std::span<const std::string> args);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void Update() override;
    void OnCloseButton();
    bool IsClosing() const { return coDelay.has_value(); }

    Text* txtTitle = nullptr;
    Button* btnClose = nullptr;
    float curTime = 0.0f;
    float closeTime = DEFAULT_SHOW_SECONDS;
    std::optional<RoutineId> coDelay;

  private:
    Routine CoClose();
    // The banner's closing animation: the fade of Root/imgBG that the "Close" trigger starts.
    void SetTrigger(std::string_view trigger);

    CanvasGroup* m_anim = nullptr;
    float closeAnimTime_ = -1.0f;
};

}  // namespace pawtel
