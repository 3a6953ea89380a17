#pragma once

#include <functional>
#include <string_view>

#include "ui/base_window.hpp"

namespace pawtel {

class Button;
class Image;
class Text;

// The player's switches: music, sounds, vibration (a short screen shake on the desktop), the
// language of every text, and full screen. Each switch is stored at once.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "SettingWindow";
    static constexpr std::string_view SOUND_KEY = "OpenSound";
    static constexpr std::string_view FULL_SCREEN_KEY = "FullScreen";

    // One switch row: "Root/BG/<Name>/btnToggle" with its "Text" and the row's "Icon".
    struct Toggle {
        Button* button = nullptr;
        Text* state = nullptr;
        Image* icon = nullptr;
    };

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override { Refresh(); }

    void Refresh();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrateClick();
    void OnLanguageClick();
    void OnFullScreenClick();

    static bool SoundOn();
    static bool FullScreenOn();
    // The window front end switches full screen here; a run without a window installs none.
    static void SetFullScreenHandler(std::function<void(bool)> handler) {
        fullScreenHandler_ = std::move(handler);
    }

    Button* btnClose = nullptr;
    Toggle music;
    Toggle sound;
    Toggle vibrate;
    Toggle language;
    Toggle fullScreen;

  private:
    void OnLangChange() { Refresh(); }

    static inline std::function<void(bool)> fullScreenHandler_;
};

}  // namespace pawtel
