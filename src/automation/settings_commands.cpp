/*
 * Lets a script change the music and vibration settings and answer the rating prompt, and reports
 * settings, audio and rating in the state dump. The commands accept fixed words only and pass them
 * to SettingsMgr or RateMgr. The state fields hold no copy: each asks its manager or service anew
 * at every dump. Commands and fields are registered by two separate functions, so a caller can
 * have either without the other.
 */
#include "automation/settings_commands.hpp"

#include <string>

#include "automation/command_registry.hpp"
#include "automation/state_dump.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/text.hpp"
#include "progression/rate_mgr.hpp"
#include "progression/settings_mgr.hpp"
#include "ui/hud/setting_window.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

CommandResult Settings(ScriptContext&, const CommandArgs& args) {
    // The lines below rely on this test: once it has passed, a first word other than "music" is
    // "vibration", and a second word other than "on" is "off".
    if (args.size() != 2 || (args[0] != "music" && args[0] != "vibration") ||
        (args[1] != "on" && args[1] != "off")) {
        return CommandResult::Error("usage: settings music|vibration on|off");
    }
    SettingsMgr& settings = SettingsMgr::Instance();
    const bool on = args[1] == "on";
    args[0] == "music" ? settings.SetOpenMusic(on) : settings.SetOpenVirate(on);
    return CommandResult::Ok();
}

CommandResult Rate(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1 || (args[0] != "yes" && args[0] != "later" && args[0] != "no")) {
        return CommandResult::Error("usage: rate yes|later|no");
    }
    // The last branch can only be "no", since the test above let no other word through.
    const RateAnswer answer = args[0] == "yes"     ? RateAnswer::RateNow
                              : args[0] == "later" ? RateAnswer::Later
                                                   : RateAnswer::Never;
    // Answer returns false when there is no prompt to answer. The line was correct all the same,
    // so this is Refused and not Error.
    return RateMgr::Instance().Answer(answer) ? CommandResult::Ok()
                                              : CommandResult::Refused("the rating prompt is not showing");
}

}  // namespace

void RegisterSettingsCommands(CommandRegistry& commands) {
    commands.Add("settings", "settings music|vibration on|off", Settings);
    commands.Add("rate", "rate yes|later|no", Rate);
}

void RegisterSettingsStateFields(StateDump& state) {
    state.Add("settings", [](GameLoop&) {
        const SettingsMgr& settings = SettingsMgr::Instance();
        // textSize names the player's choice, while secondaryTextScale is the factor the Text
        // class holds, so a dump shows both the setting and its effect.
        return Json{{"music", settings.OpenMusic()},
                    {"vibration", settings.OpenVirate()},
                    {"sound", settings.OpenSound()},
                    {"fullScreen", SettingWindow::FullScreenOn()},
                    {"reducedMotion", settings.ReducedMotion()},
                    {"textSize", SettingsMgr::TextSizeName(settings.SecondaryTextSize())},
                    {"secondaryTextScale", Text::SecondaryScale()}};
    });
    // What the player hears: the sound and music switches as the audio obeys them, and its track.
    state.Add("audio", [](GameLoop&) {
        const Audio& audio = Services::GetAudio();
        return Json{{"sound", audio.SoundOn()}, {"music", audio.MusicOn()}, {"track", audio.Music()}};
    });
    // The answer goes out by name, so readers do not depend on the numbers behind RateAnswer.
    state.Add("rating", [](GameLoop&) {
        const RateMgr& rate = RateMgr::Instance();
        return Json{{"asking", rate.IsAsking()},
                    {"answer", std::string(RateAnswerName(rate.StoredAnswer()))}};
    });
}

}  // namespace pawtel
