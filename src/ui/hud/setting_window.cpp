/*
 * Turns taps on the settings rows into stored settings and redraws the rows from what is stored. A
 * typical click handler reads the current value, stores the opposite or the next step, applies it
 * where a live system must be told, and calls Refresh, so the window keeps no copy of the
 * settings. Language and full screen are redrawn through OnLangChange and ToggleFullScreen
 * instead. The full screen and export handlers are static and installed from outside, and the
 * static Apply methods need no open window.
 */
#include "ui/hud/setting_window.hpp"

#include <algorithm>
#include <cmath>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/missing_hook.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "progression/settings_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

SettingWindow::Toggle FindToggle(GameObject& window, std::string_view row) {
    const std::string path = "Root/BG/" + std::string(row);
    SettingWindow::Toggle toggle;
    toggle.button = FindControl<Button>(window, path + "/btnToggle");
    toggle.state = FindControl<Text>(window, path + "/btnToggle/Text");
    toggle.icon = FindControl<Image>(window, path + "/Icon");
    return toggle;
}

// Gives the state both as a word and as a colour. Grey means switched off here, not disabled, so
// the button is kept interactable in both states; otherwise the player could not switch it on
// again.
void ShowSwitch(const SettingWindow::Toggle& toggle, bool on) {
    SetText(toggle.state, Tr(on ? "setting.on" : "setting.off"));
    if (toggle.button != nullptr) {
        toggle.button->normalSprite = on ? "ui/btn_green" : "ui/btn_grey";
        toggle.button->pressedSprite = on ? "ui/btn_green_pressed" : "ui/btn_grey_pressed";
        toggle.button->SetInteractable(true);
    }
}

}  // namespace

bool SettingWindow::FullScreenOn() {
    // A save without this key counts as not full screen.
    return LocalSave::GetBool(FULL_SCREEN_KEY, false);
}

void SettingWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    music = FindToggle(window, "Music");
    sound = FindToggle(window, "Sound");
    vibrate = FindToggle(window, "Vibrate");
    motion = FindToggle(window, "Motion");
    textSize = FindToggle(window, "TextSize");
    scale = FindToggle(window, "Scale");
    language = FindToggle(window, "Language");
    fullScreen = FindToggle(window, "FullScreen");
    notation = FindToggle(window, "Notation");
    notationSample = FindControl<Text>(window, "Root/BG/Notation/Sample");
    scaleShown = FindControl<Text>(window, "Root/BG/Scale/Shown");
    btnExport = FindControl<Button>(window, "Root/BG/Export/btnExport");
    txtExportResult = FindControl<Text>(window, "Root/BG/txtResult");
}

void SettingWindow::OnPreOpen() {
    // An export result belongs to one visit. It is dropped before Refresh, which would otherwise
    // write the old result again on the next opening.
    lastExport_.reset();
    Refresh();
}

void SettingWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(music.button, [this] { OnMusicClick(); });
    OnTap(sound.button, [this] { OnSoundClick(); });
    OnTap(vibrate.button, [this] { OnVibrateClick(); });
    OnTap(motion.button, [this] { OnMotionClick(); });
    OnTap(textSize.button, [this] { OnTextSizeClick(); });
    OnTap(scale.button, [this] { OnScaleClick(); });
    OnTap(language.button, [this] { OnLanguageClick(); });
    OnTap(fullScreen.button, [this] { OnFullScreenClick(); });
    OnTap(notation.button, [this] { OnNotationClick(); });
    OnTap(btnExport, [this] { OnExportClick(); });
}

void SettingWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    // Lists the same buttons as InitMsg, so a row added there needs an entry here too.
    for (Button* button :
         {btnClose, music.button, sound.button, vibrate.button, motion.button, textSize.button, scale.button,
          language.button, fullScreen.button, notation.button, btnExport}) {
        ClearTap(button);
    }
}

// Rewrites all rows whichever one changed, because a single choice can alter several texts: a new
// language changes every label drawn here, and a new notation changes the sample amount as well as
// its name.
void SettingWindow::Refresh() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowSwitch(music, settings.OpenMusic());
    if (music.icon != nullptr) {
        music.icon->sprite = settings.OpenMusic() ? "ui/speaker_on" : "ui/speaker_off";
    }
    const bool soundOn = SettingsMgr::Instance().OpenSound();
    ShowSwitch(sound, soundOn);
    if (sound.icon != nullptr) {
        sound.icon->sprite = soundOn ? "ui/speaker_on" : "ui/speaker_off";
    }
    ShowSwitch(vibrate, settings.OpenVirate());
    ShowSwitch(motion, settings.ReducedMotion());
    ShowSwitch(fullScreen, FullScreenOn());
    // This row and the notation row name the choice instead of saying on or off. The text key is
    // built from the value's name, so each value needs a text with that ending.
    SetText(textSize.state,
            Tr("setting.text_size_" + std::string(SettingsMgr::TextSizeName(settings.SecondaryTextSize()))));
    ShowScale();
    // The key is the same whatever the language, so the language in use supplies its own name.
    SetText(language.state, Tr("setting.language_name"));
    const Notation current = NumberNotation::Instance().Current();
    SetText(notation.state, Tr("setting.notation_" + std::string(NumberNotation::Name(current))));
    // The sample goes through the same formatter and arguments as the room price in the next
    // goal's line, so it shows the form that price will take.
    SetText(notationSample, ToolMgr::ACNum(NOTATION_SAMPLE, false, 3));
    ShowExportOutcome();
}

void SettingWindow::ShowExportOutcome() {
    if (!lastExport_) {
        SetText(txtExportResult, "");
        return;
    }
    // A failure with no cause given is the run that has no saves.
    const std::string_view message = lastExport_->ok || !lastExport_->message.empty()
                                         ? std::string_view(lastExport_->message)
                                         : std::string_view(Tr("setting.export_unavailable"));
    // The message fills the slot in either sentence. A success passes its message through even
    // when it is empty; only a failure with an empty one gets the fallback above.
    SetText(txtExportResult, Localization::Instance().Format(
                                 lastExport_->ok ? "setting.exported" : "setting.export_failed", {message}));
}

void SettingWindow::OnMusicClick() {
    SettingsMgr::Instance().SetOpenMusic(!SettingsMgr::Instance().OpenMusic());
    Refresh();
}

void SettingWindow::OnSoundClick() {
    SettingsMgr::Instance().SetOpenSound(!SettingsMgr::Instance().OpenSound());
    Refresh();
}

void SettingWindow::OnVibrateClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVirate(!settings.OpenVirate());
    // Switched on, it plays one pulse so the player feels what was chosen.
    settings.PlayVibrate(HapticKind::LightImpact);
    Refresh();
}

void SettingWindow::OnMotionClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetReducedMotion(!settings.ReducedMotion());
    Refresh();
}

void SettingWindow::OnTextSizeClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    // A size other than Large becomes Large, so taps alternate between the two.
    settings.SetSecondaryTextSize(settings.SecondaryTextSize() == TextSize::Large ? TextSize::Normal
                                                                                  : TextSize::Large);
    // ApplyTextSize reads the size back from the settings manager, so it has to follow the store
    // above; called earlier, it would apply the old size.
    ApplyTextSize();
    Refresh();
}

void SettingWindow::ApplyTextSize() {
    Text::SetSecondaryScale(
        SettingsMgr::Instance().SecondaryTextSize() == TextSize::Large ? Text::LARGE_SECONDARY_SCALE : 1.0f);
}

void SettingWindow::OnScaleClick() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetInterfaceScalePercent(SettingsMgr::NextScalePercent(settings.InterfaceScalePercent()));
    ApplyInterfaceScale();
    Refresh();
}

void SettingWindow::ApplyInterfaceScale() {
    // The setting is a whole percentage and the screen takes a factor, so 80 becomes 0.8.
    UiScreen::SetInterfaceScale(static_cast<float>(SettingsMgr::Instance().InterfaceScalePercent()) / 100.0f);
}

// A window too small for the scale chosen shows the largest that keeps the layouts whole, and the
// row says so beside the choice.
void SettingWindow::ShowScale() {
    // Example: with 150 chosen and a canvas showing a factor of 1.2, the row reads 150 and the
    // note beside it 120. Without a canvas the shown value falls back to the chosen one, which
    // leaves the note empty. Rounding matters because a float factor times 100 can land just under
    // a whole number, and a plain cast would then report a reduction that did not happen.
    const int chosen = SettingsMgr::Instance().InterfaceScalePercent();
    const Canvas* canvas = UiLayout::CanvasOf(*gameObject());
    const int shown =
        canvas != nullptr ? static_cast<int>(std::lround(canvas->ShownScale() * 100.0f)) : chosen;
    Localization& texts = Localization::Instance();
    SetText(scale.state, texts.Format("setting.scale_percent", {std::to_string(chosen)}));
    SetText(scaleShown, shown < chosen ? texts.Format("setting.scale_shown", {std::to_string(shown)}) : "");
}

void SettingWindow::OnLanguageClick() {
    Localization& strings = Localization::Instance();
    // A language other than English switches to English. The rows are not redrawn here:
    // OnLangChange calls Refresh, which also rewrites a kept export result.
    strings.SetLanguage(strings.Language() == Localization::ENGLISH ? Localization::CHINESE
                                                                    : Localization::ENGLISH);
}

void SettingWindow::OnFullScreenClick() {
    // The result can be ignored: ToggleFullScreen redraws the open window after a successful
    // switch, and after a refused one the row is still right.
    ToggleFullScreen();
}

bool SettingWindow::ToggleFullScreen() {
    // The target state comes from the stored value, not from the window. The handler runs before
    // anything is stored, so a refusal or a missing handler leaves the old value in place and the
    // next attempt asks for the same state again.
    const bool on = !FullScreenOn();
    if (!fullScreenHandler_) {
        ReportMissingHook("SettingWindow: the full screen switch");
        return false;
    }
    if (!fullScreenHandler_(on)) {
        return false;
    }
    LocalSave::SetBool(FULL_SCREEN_KEY, on);
    // F11 may switch while the settings are on show.
    if (SettingWindow* shown = Instance(); shown != nullptr && WindowMgr::Instance().IsOpen(TYPE_NAME)) {
        shown->Refresh();
    }
    return true;
}

void SettingWindow::ApplyNotation(Notation chosen) {
    // Set before the messages below go out, so that views rewriting their amounts on hearing them
    // already format in the new notation.
    NumberNotation::Instance().Set(chosen);
    // The views that write money rewrite it when it changes; the amounts stay (a change of 0),
    // only their form is new.
    Send::Post<SendType::GoldChange>(0.0, CurrencyMgr::Instance().Gold());
    Send::SendMsg(SendType::DiamondChange);
    Send::Post<SendType::FactoryCoinChange>(FactoryMgr::Instance().CurFactoryID());
}

void SettingWindow::OnNotationClick() {
    const auto at =
        std::find(NOTATION_ORDER.begin(), NOTATION_ORDER.end(), NumberNotation::Instance().Current());
    // Moves one place along the order and wraps round: Long sits at index 3, so next is 4 and 4 %
    // 4 gives 0, Abbreviated. A notation missing from the order starts again at 0.
    const size_t next = at == NOTATION_ORDER.end() ? 0 : static_cast<size_t>(at - NOTATION_ORDER.begin()) + 1;
    ApplyNotation(NOTATION_ORDER[next % NOTATION_ORDER.size()]);
    Refresh();
}

void SettingWindow::OnExportClick() {
    if (!exportHandler_) {
        ReportMissingHook("SettingWindow: the save export");
    }
    // With no handler the outcome is the default one, not ok and with an empty message, which
    // ShowExportOutcome turns into the unavailable text. An export changes no setting, so only the
    // result line is redrawn.
    lastExport_ = exportHandler_ ? exportHandler_() : ExportOutcome{};
    ShowExportOutcome();
}

}  // namespace pawtel
