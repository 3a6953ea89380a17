/*
 * Turns a resource path into a file under the root and reads it as a text, scene template, sprite
 * or audio clip. The public loaders build the path and log a failure; the private Load finds the
 * file, and the AssetFile specialization for the type supplies the extensions and the reading.
 * Loaded resources are not kept here, so asking twice reads twice; just the template defaults are
 * remembered, for the root they came from.
 */
#include "refdata/local_asset_mgr.hpp"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Binary mode hands over the bytes unchanged, without line-end translation. A file that cannot be
// opened gives nullopt, while an empty file gives an empty string, so callers can tell the two
// apart.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// "Atlas/icons/coin" gives "coin"; a path without a slash is returned whole.
std::string LastSegment(std::string_view resourcePath) {
    const size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

// How each kind of resource sits on disk and is read from its file.
template <class T>
struct AssetFile;

// The file may still fail to open after Load has found it, which is why Read can answer nullptr.
template <>
struct AssetFile<TextAsset> {
    static constexpr std::array<std::string_view, 1> EXTENSIONS{".txt"};
    static std::shared_ptr<const TextAsset> Read(const fs::path& file, std::string_view resourcePath) {
        std::optional<std::string> text = ReadText(file);
        return text
                   ? std::make_shared<const TextAsset>(TextAsset{LastSegment(resourcePath), std::move(*text)})
                   : nullptr;
    }
};

// Read takes the defaults as an extra argument, unlike the other specializations, and Load has to
// branch for it.
template <>
struct AssetFile<SceneTemplate> {
    static constexpr std::array<std::string_view, 1> EXTENSIONS{".json"};
    static std::shared_ptr<const SceneTemplate> Read(const fs::path& file, std::string_view resourcePath,
                                                     const TemplateDefaults& defaults) {
        const std::optional<std::string> text = ReadText(file);
        return text ? SceneTemplate::Parse(*text, resourcePath, defaults) : nullptr;
    }
};

// The file is not opened here. The sprite just records its name and path, so a damaged file is not
// noticed at this point.
template <>
struct AssetFile<Sprite> {
    static constexpr std::array<std::string_view, 1> EXTENSIONS{".svg"};
    static std::shared_ptr<const Sprite> Read(const fs::path& file, std::string_view resourcePath) {
        return std::make_shared<const Sprite>(Sprite{LastSegment(resourcePath), file});
    }
};

// The order of the extensions is the order of preference: when both files exist, the .ogg is
// taken.
template <>
struct AssetFile<AudioClip> {
    static constexpr std::array<std::string_view, 2> EXTENSIONS{".ogg", ".wav"};
    static std::shared_ptr<const AudioClip> Read(const fs::path& file, std::string_view resourcePath) {
        return std::make_shared<const AudioClip>(AudioClip{LastSegment(resourcePath), file});
    }
};

// Joins through append because operator+ does not accept a string and a string_view together
// before C++26.
std::string Concat(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

}  // namespace

// Returns nullptr without logging a missing file, leaving the message to the caller, which knows
// what was asked for. The first extension with a regular file decides: if reading that file fails,
// the remaining extensions are not tried.
template <class T>
std::shared_ptr<const T> LocalAssetMgr::Load(const std::string& resourcePath) const {
    for (const std::string_view extension : AssetFile<T>::EXTENSIONS) {
        // The extension is appended as text, so a dot inside the resource name survives;
        // replace_extension would cut the name at it.
        const fs::path file = root_ / Concat(resourcePath, extension);
        std::error_code error;
        // The error_code overload reports an unreachable path as false instead of throwing.
        if (!fs::is_regular_file(file, error)) {
            continue;
        }
        // The choice must be made at compile time, since the Read call in the other branch would
        // not compile for this type.
        if constexpr (std::is_same_v<T, SceneTemplate>) {
            return AssetFile<T>::Read(file, resourcePath, Defaults());
        } else {
            return AssetFile<T>::Read(file, resourcePath);
        }
    }
    return nullptr;
}

const TemplateDefaults& LocalAssetMgr::Defaults() const {
    if (defaultsRoot_ != root_) {
        // The root is noted before the file is read, so a root without the file is not searched
        // again at each template. SetRoot with another path makes the next call reload, which also
        // changes the object behind references returned earlier.
        defaultsRoot_ = root_;
        const std::optional<std::string> text = ReadText(root_ / "template_defaults.json");
        defaults_ = text ? TemplateDefaults::Parse(*text, "template_defaults") : TemplateDefaults();
    }
    return defaults_;
}

void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(const TextAsset*)>& callback) const {
    const std::string path = Concat(basic_refdata, name);
    const std::shared_ptr<const TextAsset> text = Load<TextAsset>(path);
    if (text == nullptr) {
        Log::Error("Failed Load_RefData from " + path);
    }
    // Runs exactly once and before this function returns, for a missing resource too;
    // BaseRefDataMgr counts its pending loads down in it. The text is released on return, so the
    // callback must copy what it wants to keep.
    callback(text.get());
}

std::shared_ptr<const SceneTemplate> LocalAssetMgr::Load_UI(std::string_view name) const {
    // The name "Shop" leads to ui/Win_Shop.json.
    std::shared_ptr<const SceneTemplate> found = Load<SceneTemplate>(Concat(Concat(basic_ui, "Win_"), name));
    if (found == nullptr) {
        Log::Error(Concat("Failed UIPrb_Local from ", name));
    }
    return found;
}

std::shared_ptr<const SceneTemplate> LocalAssetMgr::Load_Prefab(std::string_view name) const {
    const std::string path = Concat("Prefab/", name);
    std::shared_ptr<const SceneTemplate> found = Load<SceneTemplate>(path);
    if (found == nullptr) {
        Log::Error("Failed Load_UIPrefab from " + path);
    }
    return found;
}

// Reads from "ui/Prefab/", while Load_Prefab reads from "Prefab/", so the same name can mean two
// different templates.
std::shared_ptr<const SceneTemplate> LocalAssetMgr::Load_UIPrefab(std::string_view name) const {
    std::shared_ptr<const SceneTemplate> found =
        Load<SceneTemplate>(Concat(Concat(basic_ui, "Prefab/"), name));
    if (found == nullptr) {
        Log::Error(Concat("Failed Load_UIPrefab from ", name));
    }
    return found;
}

std::shared_ptr<const Sprite> LocalAssetMgr::Load_UISprite(std::string_view set,
                                                           std::string_view name) const {
    const std::string path = fmt::format("Atlas/{0}/{1}", set, name);
    std::shared_ptr<const Sprite> found = Load<Sprite>(path);
    if (found == nullptr) {
        Log::Error("Load_UISprite: sprite = " + path + ", failed!");
    }
    return found;
}

std::shared_ptr<const AudioClip> LocalAssetMgr::Load_Music(std::string_view name) const {
    std::shared_ptr<const AudioClip> found = Load<AudioClip>(Concat(basic_music, name));
    if (found == nullptr) {
        Log::Error(Concat("Failed Load_Music from ", name));
    }
    return found;
}

template <class T>
std::shared_ptr<const T> LocalAssetMgr::Load_Asset(std::string_view path, std::string_view name) const {
    // The slash is added here, so "Atlas/icons" and "coin" give "Atlas/icons/coin".
    const std::string resourcePath = Concat(Concat(path, "/"), name);
    std::shared_ptr<const T> found = Load<T>(resourcePath);
    if (found == nullptr) {
        Log::Error("Failed Load_Asset from " + resourcePath);
    }
    return found;
}

// The template's body is in this source file, so each type used elsewhere has to be instantiated
// here. A further type needs its AssetFile specialization as well.
template std::shared_ptr<const TextAsset> LocalAssetMgr::Load_Asset<TextAsset>(std::string_view,
                                                                               std::string_view) const;
template std::shared_ptr<const SceneTemplate> LocalAssetMgr::Load_Asset<SceneTemplate>(
    std::string_view, std::string_view) const;
template std::shared_ptr<const Sprite> LocalAssetMgr::Load_Asset<Sprite>(std::string_view,
                                                                         std::string_view) const;
template std::shared_ptr<const AudioClip> LocalAssetMgr::Load_Asset<AudioClip>(std::string_view,
                                                                               std::string_view) const;

}  // namespace pawtel
