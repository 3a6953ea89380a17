#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

// Screen classes by r = width / height (portrait).
enum class ScreenClass { Tablet, Phone, TallPhone };
// Tablet above 0.7, phone above 0.5 up to 0.7, tall phone 0.5 and below.
ScreenClass ClassifyScreen(glm::ivec2 pixels);

// Scales (and may shift) a panel for the screen's class; applied when the panel starts and again
// whenever the window changes size. Template fields: "ipadScale", "iphoneXScale", "baseScale",
// "ipadOffsetPos", "iphoneXOffsetPos".
class Adapt : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "Adapt";

    void Configure(const nlohmann::json& fields) override;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();

    float ipadScale = 0.6f;
    float iphoneXScale = 0.9f;
    float baseScale = 1.0f;
    glm::vec3 iphoneXOffsetPos{0.0f};
    glm::vec3 ipadOffsetPos{0.0f};

  private:
    std::optional<glm::vec3> basePosition_;
    long screenVersion_ = -1;
};

// Moves a panel down on tall phones whose system keeps no content out of the notch (Android
// before API 28). The version is the number after the first "-" of the system description; a
// description without one (every desktop system) means the system is not such a phone: no move.
// Template field: "AdaptMoveY".
class SafeAdapt : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "SafeAdapt";
    static constexpr int SAFE_AREA_API = 28;
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };

    // The platform's description of the operating system; empty on the desktop.
    static void SetSystemDescription(std::string description) { systemDescription_ = std::move(description); }
    // The number of up to three characters after the first "-", or nothing.
    static std::optional<int> ParseSdkVersion(std::string_view description);

    void Configure(const nlohmann::json& fields) override;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();

    // -1 until read; 0 when the description carries no version.
    int _sdkVersion = -1;
    Device device = Device::Phone;
    float AdaptMoveY = -88.0f;

  private:
    static inline std::string systemDescription_;
    std::optional<glm::vec2> baseAnchored_;
    long screenVersion_ = -1;
};

}  // namespace pawtel
