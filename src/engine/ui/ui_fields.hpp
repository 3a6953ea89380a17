#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace pawtel {

// Reads the template fields of an interface control. A field that is absent keeps its default;
// a field of the wrong shape keeps its default too and logs one line naming the control, so one
// typo in a template never stops the rest of the window from building.
class UiFields {
  public:
    UiFields(const nlohmann::json& fields, std::string_view control, std::string_view owner)
        : fields_(fields), control_(control), owner_(owner) {}

    void Read(const char* key, float& target) const;
    void Read(const char* key, int& target) const;
    void Read(const char* key, bool& target) const;
    void Read(const char* key, std::string& target) const;
    void Read(const char* key, glm::vec2& target) const;
    void Read(const char* key, glm::vec3& target) const;
    void Read(const char* key, glm::vec4& target) const;

    // An enumeration written by name: {"Horizontal", FillMethod::Horizontal}, ...
    template <class E>
    void ReadEnum(const char* key, E& target,
                  std::initializer_list<std::pair<std::string_view, E>> names) const {
        std::string text;
        if (!ReadText(key, text)) {
            return;
        }
        for (const auto& [name, value] : names) {
            if (name == text) {
                target = value;
                return;
            }
        }
        Reject(key, "a known name");
    }

  private:
    bool ReadText(const char* key, std::string& target) const;
    template <int N>
    void ReadVector(const char* key, glm::vec<N, float>& target) const;
    void Reject(const char* key, std::string_view expected) const;

    const nlohmann::json& fields_;
    std::string_view control_;
    std::string_view owner_;
};

}  // namespace pawtel
