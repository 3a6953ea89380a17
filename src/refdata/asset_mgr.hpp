#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.hpp"
#include "refdata/sprite.hpp"

namespace pawtel {

// Sprites by name. The first request loads the sprite; a failed load is remembered as nullptr,
// so a missing sprite is looked for (and logged) once.
class AssetMgr : public Singleton<AssetMgr> {
  public:
    std::shared_ptr<const Sprite> GetSprite(std::string_view path, std::string_view name);

  private:
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> spriteDic_;
};

}  // namespace pawtel
