/*
 * Copies values from a component's JSON into variables that already hold their defaults. The
 * readers share one path: Find looks up the key, the JSON type is checked before the conversion,
 * and a mismatch goes to Reject while the target keeps its value. The JSON is held by reference
 * and the two names as views, so all three must outlive the reader.
 */
#include "engine/scene/template_fields.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

bool IsFiniteNumber(const nlohmann::json& value) {
    // The type is tested first because get throws on a value such as a text or an array.
    return value.is_number() && std::isfinite(value.get<double>());
}

}  // namespace

const nlohmann::json* TemplateFields::Find(const char* key) const {
    if (!fields_.is_object()) {
        return nullptr;
    }
    const auto found = fields_.find(key);
    // The pointer leads into the JSON itself. A key whose value is null counts as present, so Has
    // gives true for it and the readers reject it.
    return found == fields_.end() ? nullptr : &*found;
}

bool TemplateFields::Has(const char* key) const {
    return Find(key) != nullptr;
}

void TemplateFields::Reject(const char* key, std::string_view expected) const {
    // The message promises that the default was kept, so a caller must leave its target unchanged.
    Log::ErrorF("{} on {}: \"{}\" must be {}, default kept", component_, owner_, key, expected);
}

void TemplateFields::Read(const char* key, float& target) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    if (!IsFiniteNumber(*value)) {
        Reject(key, "a number");
        return;
    }
    target = value->get<float>();
}

void TemplateFields::Read(const char* key, int& target) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    // The parser stores 2.0 as a floating-point number, so it is rejected here while 2 is
    // accepted; the float reader takes both.
    if (!value->is_number_integer()) {
        Reject(key, "a whole number");
        return;
    }
    target = value->get<int>();
}

void TemplateFields::Read(const char* key, bool& target) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_boolean()) {
        Reject(key, "true or false");
        return;
    }
    target = value->get<bool>();
}

// The result lets ReadEnum stop without reporting an unknown name for a field that is absent or
// already reported.
bool TemplateFields::ReadText(const char* key, std::string& target) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_string()) {
        Reject(key, "a text");
        return false;
    }
    target = value->get<std::string>();
    return true;
}

void TemplateFields::Read(const char* key, std::string& target) const {
    ReadText(key, target);
}

template <int N>
bool TemplateFields::ToVectorN(const nlohmann::json& value, const char* key,
                               glm::vec<N, float>& target) const {
    // Indexed by the vector size, so the entries for 0 and 1 are mere padding.
    static constexpr const char* SHAPES[] = {"", "", "[x, y]", "[x, y, z]", "[r, g, b, a]"};
    if (!value.is_array() || value.size() != N) {
        Reject(key, SHAPES[N]);
        return false;
    }
    // Numbers gather in a local first: for [1, 2, "x"] two are read before the third fails, and
    // target still holds its old value whole.
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (!IsFiniteNumber(value[i])) {
            Reject(key, SHAPES[N]);
            return false;
        }
        read[i] = value[i].template get<float>();
    }
    target = read;
    return true;
}

template <int N>
void TemplateFields::ReadVector(const char* key, glm::vec<N, float>& target) const {
    if (const nlohmann::json* value = Find(key)) {
        ToVectorN<N>(*value, key, target);
    }
}

// The value is already in hand here, so key serves just to name the field in the error line.
bool TemplateFields::ToVector(const nlohmann::json& value, const char* key, glm::vec3& target) const {
    return ToVectorN<3>(value, key, target);
}

void TemplateFields::Read(const char* key, glm::vec2& target) const {
    ReadVector<2>(key, target);
}

void TemplateFields::Read(const char* key, glm::vec3& target) const {
    ReadVector<3>(key, target);
}

void TemplateFields::Read(const char* key, glm::vec4& target) const {
    ReadVector<4>(key, target);
}

}  // namespace pawtel
