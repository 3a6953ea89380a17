/*
 * Polls the save state every frame and shows or hides a warning panel to match. Show writes the
 * text and restarts the refresh timer; Update decides when to call it. Missing child objects are
 * tolerated: the state is still tracked without them.
 */
#include "ui/hud/save_warning_banner.hpp"

#include "core/local_save.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/text.hpp"
#include "ui/text/saving_trouble_text.hpp"

namespace pawtel {

void SaveWarningBanner::Start() {
    panel_ = gameObject()->Find("Panel");
    GameObject* text = gameObject()->Find("Panel/Text");
    text_ = text != nullptr ? text->GetComponent<Text>() : nullptr;
    if (panel_ != nullptr) {
        panel_->SetActive(false);
    }
}

void SaveWarningBanner::Update() {
    if (!LocalSave::SavingFails()) {
        if (shown_ && panel_ != nullptr) {
            panel_->SetActive(false);
        }
        shown_ = false;
        return;
    }
    // Unscaled time keeps the refresh interval the same whatever the game's time scale.
    sinceRefresh_ += Time::UnscaledDeltaTime();
    // The first failing frame shows the warning at once; after that the text is rebuilt once 5
    // seconds have added up.
    if (!shown_ || sinceRefresh_ >= REFRESH_SECONDS) {
        Show();
    }
}

void SaveWarningBanner::Show() {
    shown_ = true;
    sinceRefresh_ = 0.0f;
    if (text_ != nullptr) {
        text_->text = SavingTroubleText::Warning(Services::GetStore().Where());
    }
    if (panel_ != nullptr) {
        panel_->SetActive(true);
    }
}

}  // namespace pawtel
