/*
 * Copies values from a JSON object into a control's members, checking the JSON type before each
 * conversion. Each reader looks the key up, returns quietly if it is absent, and otherwise either
 * assigns the target or calls Reject, which logs and leaves the target alone. A key that is
 * present with a null value counts as the wrong type.
 */
#include "engine/ui/ui_fields.hpp"

#include <nlohmann/json.hpp>

#include "engine/services/log.hpp"

namespace pawtel {

void UiFields::Reject(const char* key, std::string_view expected) const {
    Log::ErrorF("{0} on {1}: {2} must be {3}, default kept", control_, owner_, key, expected);
}

void UiFields::Read(const char* key, float& target) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) {
        return;
    }
    if (!found->is_number()) {
        Reject(key, "a number");
        return;
    }
    target = found->get<float>();
}

void UiFields::Read(const char* key, int& target) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) {
        return;
    }
    // A number written with a fraction part is refused, even 3.0, because the JSON library stores
    // it as floating point.
    if (!found->is_number_integer()) {
        Reject(key, "a whole number");
        return;
    }
    target = found->get<int>();
}

void UiFields::Read(const char* key, bool& target) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) {
        return;
    }
    if (!found->is_boolean()) {
        Reject(key, "true or false");
        return;
    }
    target = found->get<bool>();
}

// The result tells ReadEnum whether there is a name to look up; false covers both an absent field
// and one already reported.
bool UiFields::ReadText(const char* key, std::string& target) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) {
        return false;
    }
    if (!found->is_string()) {
        Reject(key, "a text");
        return false;
    }
    target = found->get<std::string>();
    return true;
}

void UiFields::Read(const char* key, std::string& target) const {
    ReadText(key, target);
}

// The template body can stay in this source file because the overloads below are what instantiate
// it.
template <int N>
void UiFields::ReadVector(const char* key, glm::vec<N, float>& target) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) {
        return;
    }
    const std::string expected = std::to_string(N) + " numbers";
    if (!found->is_array() || found->size() != N) {
        Reject(key, expected);
        return;
    }
    // Elements are gathered in a local first, so [1, 2, "x"] read as a vec3 leaves the target
    // whole instead of overwriting two components.
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (!(*found)[i].is_number()) {
            Reject(key, expected);
            return;
        }
        read[i] = (*found)[i].template get<float>();
    }
    target = read;
}

void UiFields::Read(const char* key, glm::vec2& target) const {
    ReadVector<2>(key, target);
}
void UiFields::Read(const char* key, glm::vec3& target) const {
    ReadVector<3>(key, target);
}
void UiFields::Read(const char* key, glm::vec4& target) const {
    ReadVector<4>(key, target);
}

}  // namespace pawtel
