/*
 * Keeps each sprite under its name and asks LocalAssetMgr for it only when try_emplace has just
 * created the entry.
 */
#include "refdata/asset_mgr.hpp"

#include "refdata/local_asset_mgr.hpp"

namespace pawtel {

std::shared_ptr<const Sprite> AssetMgr::GetSprite(std::string_view path, std::string_view name) {
    const auto [found, inserted] = spriteDic_.try_emplace(std::string(name));
    if (inserted) {
        found->second = LocalAssetMgr::Instance().Load_Asset<Sprite>(path, name);
    }
    return found->second;
}

}  // namespace pawtel
