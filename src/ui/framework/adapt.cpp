/*
 * Fits panels to the shape of the screen. Both components remember the UiScreen version they last
 * applied and run Apply again when it changes. Each also keeps its panel's first position and
 * works from that, so repeated resizes do not add up. Adapt scales and shifts by screen class,
 * while SafeAdapt moves a panel only on tall phones with an old enough system version.
 */
#include "ui/framework/adapt.hpp"

#include <charconv>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

ScreenClass ClassifyScreen(glm::ivec2 pixels) {
    // Cast first, since whole-number division would give 0 in portrait. 1536 x 2048 is 0.75, a
    // tablet; 1080 x 1920 is 0.5625, a phone; 1080 x 2400 is 0.45, a tall phone.
    const float ratio = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
    if (ratio > 0.7f) {
        return ScreenClass::Tablet;
    }
    return ratio > 0.5f ? ScreenClass::Phone : ScreenClass::TallPhone;
}

void Adapt::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("ipadScale", ipadScale);
    read.Read("iphoneXScale", iphoneXScale);
    read.Read("baseScale", baseScale);
    read.Read("ipadOffsetPos", ipadOffsetPos);
    read.Read("iphoneXOffsetPos", iphoneXOffsetPos);
}

void Adapt::Update() {
    if (screenVersion_ != UiScreen::Version()) {
        Apply();
    }
}

void Adapt::Apply() {
    screenVersion_ = UiScreen::Version();
    Transform& transform = gameObject()->transform;
    // Taken once, at the first Apply, before any offset has been added. A later Apply overwrites a
    // position set by other code in between.
    if (!basePosition_) {
        basePosition_ = transform.LocalPosition();
    }
    switch (ClassifyScreen(UiScreen::Size())) {
        case ScreenClass::Tablet:
            transform.SetLocalScale(glm::vec3(ipadScale));
            transform.SetLocalPosition(*basePosition_ + ipadOffsetPos);
            break;
        case ScreenClass::Phone:
            transform.SetLocalScale(glm::vec3(baseScale));
            transform.SetLocalPosition(*basePosition_);
            break;
        case ScreenClass::TallPhone:
            transform.SetLocalScale(glm::vec3(iphoneXScale));
            transform.SetLocalPosition(*basePosition_ + iphoneXOffsetPos);
            break;
    }
}

std::optional<int> SafeAdapt::ParseSdkVersion(std::string_view description) {
    const size_t dash = description.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    // "API-27 x" leaves "27 " and gives 27, as parsing stops at the space; "v-1234" is cut to 123.
    // A dash at the very end leaves nothing to parse and gives no version.
    const std::string_view digits = description.substr(dash + 1, 3);
    int version = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    if (error != std::errc() || end == digits.data()) {
        return std::nullopt;
    }
    return version;
}

void SafeAdapt::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("AdaptMoveY", AdaptMoveY);
}

void SafeAdapt::Update() {
    if (screenVersion_ != UiScreen::Version()) {
        Apply();
    }
}

void SafeAdapt::Apply() {
    // Noted before the early returns, so a panel that needs no move, or has no RectTransform, is
    // not tried again until the screen changes.
    screenVersion_ = UiScreen::Version();
    // Parsed once per component, so SetSystemDescription has to be called before the first Apply
    // to count.
    if (_sdkVersion == -1) {
        _sdkVersion = ParseSdkVersion(systemDescription_).value_or(0);
    }
    // No version means no Android phone: nothing to keep out of a notch.
    if (_sdkVersion == 0 || _sdkVersion >= SAFE_AREA_API) {
        return;
    }
    switch (ClassifyScreen(UiScreen::Size())) {
        case ScreenClass::TallPhone:
            device = Device::PhoneX;
            break;
        case ScreenClass::Phone:
            device = Device::Phone;
            break;
        case ScreenClass::Tablet:
            device = Device::Ipad;
            break;
    }
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        Log::Error("RectTransfrom is null!");
        return;
    }
    if (!baseAnchored_) {
        baseAnchored_ = rect->anchoredPosition;
    }
    // Back to the base first, so a screen that stops being tall loses the shift and one that stays
    // tall gets it once.
    rect->anchoredPosition = *baseAnchored_;
    if (device == Device::PhoneX) {
        rect->anchoredPosition.y += AdaptMoveY;
    }
}

}  // namespace pawtel
