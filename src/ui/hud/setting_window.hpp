#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"
#include "model/number_notation.hpp"
#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class Image;
class Text;

// The player's switches: music, sounds, vibration (a short screen shake on the desktop), less
// motion, the language of every text, full screen, the size of the small lines, the interface
// scale and how money is written. Each switch is stored at once and applied live.
// "Export save" writes the whole save to a file and shows where it went, or why it did not.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "SettingWindow";
    static constexpr std::string_view FULL_SCREEN_KEY = SaveKeys::FULL_SCREEN;

    // One switch row: "Root/BG/<Name>/btnToggle" with its "Text" and the row's "Icon".
    struct Toggle {
        Button* button = nullptr;
        Text* state = nullptr;
        Image* icon = nullptr;
    };

    // What an export did: the file written, or why nothing was (empty when the run has no saves).
    struct ExportOutcome {
        bool ok = false;
        std::string message;
    };

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;

    void Refresh();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrateClick();
    void OnMotionClick();
    void OnTextSizeClick();
    // The next step of the interface scale, 80 % to 150 % and round again.
    void OnScaleClick();
    void OnLanguageClick();
    void OnFullScreenClick();
    // The next notation of NOTATION_ORDER.
    void OnNotationClick();
    void OnExportClick();

    static bool FullScreenOn();
    // The settings switch and F11: turns full screen over and stores the choice. When the window
    // front end cannot switch, nothing is stored and false comes back.
    static bool ToggleFullScreen();
    // The window front end switches full screen here (true when it did); a run without a window
    // installs one that switches nothing, so only the choice is stored.
    static void SetFullScreenHandler(std::function<bool(bool)> handler) {
        fullScreenHandler_ = std::move(handler);
    }
    // The save transfer lives above the interface; the game installs it here.
    static void SetExportHandler(std::function<ExportOutcome()> handler) {
        exportHandler_ = std::move(handler);
    }
    // Stores the notation and has every money text on show rewritten in it.
    static void ApplyNotation(Notation notation);
    // Draws the small lines at the stored size; start-up runs it once the settings are read.
    static void ApplyTextSize();
    // Draws the whole interface at the stored scale; start-up runs it once the settings are read.
    static void ApplyInterfaceScale();

    static constexpr std::array<Notation, 4> NOTATION_ORDER = {Notation::Abbreviated, Notation::Scientific,
                                                               Notation::Engineering, Notation::Long};
    // The amount the notation row writes as its example.
    static constexpr double NOTATION_SAMPLE = 12345678.0;

    Button* btnClose = nullptr;
    Toggle music;
    Toggle sound;
    Toggle vibrate;
    Toggle motion;
    Toggle textSize;
    Toggle scale;
    // Under the scale chosen, the one this window shows when it is smaller.
    Text* scaleShown = nullptr;
    Toggle language;
    Toggle fullScreen;
    Toggle notation;
    Text* notationSample = nullptr;
    Button* btnExport = nullptr;
    Text* txtExportResult = nullptr;

  private:
    void OnLangChange() override { Refresh(); }
    void ShowExportOutcome();
    void ShowScale();

    // Kept so that a change of language rewrites it.
    std::optional<ExportOutcome> lastExport_;

    static inline std::function<bool(bool)> fullScreenHandler_;
    static inline std::function<ExportOutcome()> exportHandler_;
};

}  // namespace pawtel
