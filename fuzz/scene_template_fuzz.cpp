// Feeds arbitrary bytes to the template loader as a JSON template, builds the tree it describes
// with every component type the game registers, and destroys it again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/anim_components.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_template.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/ui_components.hpp"
#include "ui/framework/window_components.hpp"

namespace {

class DiscardSink : public pawtel::LogSink {
  public:
    void Write(pawtel::LogLevel, std::string_view line) override { written += line.size(); }
    size_t written = 0;
};

bool RegisterComponents() {
    pawtel::RegisterRenderComponents();
    pawtel::RegisterAnimComponents();
    pawtel::RegisterFxComponents();
    pawtel::RegisterUiComponents();
    pawtel::RegisterWindowComponents();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DiscardSink sink;
    pawtel::Log::SetSink(&sink);
    static const bool registered = RegisterComponents();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = pawtel::SceneTemplate::Parse(text, "fuzz");
    if (parsed != nullptr) {
        parsed->Instantiate(nullptr);
        pawtel::Scene::Current().DestroyAll();
    }
    return 0;
}
