/*
 * Fills a sprite component from its template's JSON and registers the type by name. Fields are
 * optional and checked separately: a missing one silently keeps its value, while a malformed one
 * keeps it and logs an error, so one bad field does not block the others.
 */
#include "engine/render/sprite_renderer.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Reads an array of N numbers into `target`; anything else keeps the default and says so.
template <int N>
void ReadNumbers(const nlohmann::json& fields, const char* key, glm::vec<N, float>& target,
                 const std::string& owner) {
    const auto found = fields.find(key);
    if (found == fields.end()) {
        return;
    }
    // The count must match exactly, so a colour given as three numbers is refused rather than
    // completed with an alpha.
    if (!found->is_array() || found->size() != N) {
        Log::ErrorF("SpriteRenderer: {} on {} must be {} numbers, default kept", key, owner, N);
        return;
    }
    // Numbers are gathered here first, so an array whose second element is a string leaves the
    // target untouched instead of half written.
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (!(*found)[i].is_number()) {
            Log::ErrorF("SpriteRenderer: {} on {} must be {} numbers, default kept", key, owner, N);
            return;
        }
        read[i] = (*found)[i].get<float>();
    }
    target = read;
}

}  // namespace

void SpriteRenderer::Configure(const nlohmann::json& fields) {
    const std::string owner = gameObject() != nullptr ? gameObject()->Name() : std::string("?");
    if (const auto found = fields.find("sprite"); found != fields.end()) {
        if (found->is_string()) {
            sprite = found->get<std::string>();
        } else {
            Log::ErrorF("SpriteRenderer: sprite on {} must be a \"set/name\" string", owner);
        }
    }
    ReadNumbers<2>(fields, "size", size, owner);
    ReadNumbers<4>(fields, "color", color, owner);
}

void RegisterRenderComponents() {
    ComponentRegistry::Instance().Register<SpriteRenderer>(SpriteRenderer::TYPE_NAME);
}

}  // namespace pawtel
