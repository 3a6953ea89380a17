#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace pawtel {

// Reads the template fields of one component (a control, an animation, an effect). An absent
// field keeps its default; a field of the wrong shape keeps it too and logs one error naming the
// component and its object, so one typo never stops the rest of the template from building.
class TemplateFields {
  public:
    TemplateFields(const nlohmann::json& fields, std::string_view component, std::string_view owner)
        : fields_(fields), component_(component), owner_(owner) {}

    // Numbers must be finite: a value too large for a double reads as infinite.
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

    bool Has(const char* key) const;
    // Reports a field that is present but unusable.
    void Reject(const char* key, std::string_view expected) const;
    // [x, y, z] into target; false (after one error line) for anything else.
    bool ToVector(const nlohmann::json& value, const char* key, glm::vec3& target) const;

  private:
    // The field, or null when it is absent.
    const nlohmann::json* Find(const char* key) const;
    // False when absent or not a text (the latter logged).
    bool ReadText(const char* key, std::string& target) const;
    template <int N>
    bool ToVectorN(const nlohmann::json& value, const char* key, glm::vec<N, float>& target) const;
    template <int N>
    void ReadVector(const char* key, glm::vec<N, float>& target) const;

    const nlohmann::json& fields_;
    std::string_view component_;
    std::string_view owner_;
};

}  // namespace pawtel
