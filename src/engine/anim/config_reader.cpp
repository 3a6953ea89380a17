/*
 * Copies typed settings out of a JSON object into variables that already hold their defaults. A
 * missing key leaves the target alone without a message, while a value of the wrong kind is logged
 * through Reject and also leaves the target alone. The readers therefore check presence first,
 * then the JSON type, and assign last.
 */
#include "engine/anim/config_reader.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/services/log.hpp"

namespace pawtel {

// The lookups by key below rely on this test, because nlohmann's operator[] does not report a
// missing key.
bool ConfigReader::Has(const char* key) const {
    return fields_.is_object() && fields_.contains(key);
}

void ConfigReader::Reject(const char* key, std::string_view expected) const {
    Log::ErrorF("{} on {}: \"{}\" must be {}, default kept", component_, owner_, key, expected);
}

void ConfigReader::Read(const char* key, float& target) const {
    if (!Has(key)) {
        return;
    }
    const nlohmann::json& value = fields_[key];
    // The type test has to come first, since get<double> throws on a text or a list. Whole numbers
    // pass too, so 3 is read as 3.0.
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        Reject(key, "a number");
        return;
    }
    target = value.get<float>();
}

void ConfigReader::Read(const char* key, int& target) const {
    if (!Has(key)) {
        return;
    }
    const nlohmann::json& value = fields_[key];
    // Judged by how the number is stored: 2 passes, 2.0 is refused.
    if (!value.is_number_integer()) {
        Reject(key, "a whole number");
        return;
    }
    target = value.get<int>();
}

void ConfigReader::Read(const char* key, bool& target) const {
    if (!Has(key)) {
        return;
    }
    const nlohmann::json& value = fields_[key];
    if (!value.is_boolean()) {
        Reject(key, "true or false");
        return;
    }
    target = value.get<bool>();
}

bool ConfigReader::ReadText(const char* key, std::string& target) const {
    if (!Has(key)) {
        return false;
    }
    const nlohmann::json& value = fields_[key];
    if (!value.is_string()) {
        Reject(key, "a text");
        return false;
    }
    target = value.get<std::string>();
    return true;
}

void ConfigReader::Read(const char* key, std::string& target) const {
    ReadText(key, target);
}

template <int N>
bool ConfigReader::ToVectorN(const nlohmann::json& value, const char* key, glm::vec<N, float>& target) const {
    // The index is the vector size, so a new size needs its own entry here.
    static constexpr const char* SHAPES[] = {"", "", "", "[x, y, z]", "[r, g, b, a]"};
    if (!value.is_array() || value.size() != N) {
        Reject(key, SHAPES[N]);
        return false;
    }
    // Components gather in a local, so [1, 2, "a"] fails at the third one without leaving target
    // half written.
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
            Reject(key, SHAPES[N]);
            return false;
        }
        read[i] = value[i].get<float>();
    }
    target = read;
    return true;
}

bool ConfigReader::ToVector(const nlohmann::json& value, const char* key, glm::vec3& target) const {
    return ToVectorN<3>(value, key, target);
}

void ConfigReader::Read(const char* key, glm::vec3& target) const {
    if (Has(key)) {
        ToVectorN<3>(fields_[key], key, target);
    }
}

void ConfigReader::Read(const char* key, glm::vec4& target) const {
    if (Has(key)) {
        ToVectorN<4>(fields_[key], key, target);
    }
}

}  // namespace pawtel
