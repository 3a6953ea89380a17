#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton.hpp"
#include "engine/scene/scene_template.hpp"
#include "refdata/audio_clip.hpp"
#include "refdata/sprite.hpp"
#include "refdata/text_asset.hpp"

namespace pawtel {

// Loads resources by path under the resource root: "refdata/floor" is <root>/refdata/floor.txt,
// "Prefab/Env" is <root>/Prefab/Env.json, "Atlas/<set>/<name>" an .svg, "Sound/<name>" an .ogg
// or .wav; templates are read with the root's "template_defaults". Every load is synchronous; a missing
// resource logs its line and yields nullptr.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
  public:
    static constexpr std::string_view basic_ui = "ui/";
    static constexpr std::string_view basic_refdata = "refdata/";
    static constexpr std::string_view basic_music = "Sound/";

    // The application sets the root once at start; it outlives the singleton's resets.
    static void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    static const std::filesystem::path& Root() { return root_; }

    // Always answers at once: with the text, or with nullptr after logging.
    void Load_RefData(std::string_view name, const std::function<void(const TextAsset*)>& callback) const;
    std::shared_ptr<const SceneTemplate> Load_UI(std::string_view name) const;
    std::shared_ptr<const SceneTemplate> Load_Prefab(std::string_view name) const;
    std::shared_ptr<const SceneTemplate> Load_UIPrefab(std::string_view name) const;
    std::shared_ptr<const Sprite> Load_UISprite(std::string_view set, std::string_view name) const;
    std::shared_ptr<const AudioClip> Load_Music(std::string_view name) const;
    // T is TextAsset, SceneTemplate, Sprite or AudioClip.
    template <class T>
    std::shared_ptr<const T> Load_Asset(std::string_view path, std::string_view name) const;

  private:
    template <class T>
    std::shared_ptr<const T> Load(const std::string& resourcePath) const;
    // The root's template_defaults.json, read once per root. A root without one reads templates as
    // written, which builds the same objects, since the table restates the components' own defaults.
    const TemplateDefaults& Defaults() const;

    mutable std::filesystem::path defaultsRoot_;
    mutable TemplateDefaults defaults_;

    static inline std::filesystem::path root_ = "data";
};

}  // namespace pawtel
