#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "model/model_enums.hpp"

namespace pawtel {

class FactoryInfo;
class FactoryView;
class FloorView;
class GameObject;
class MsgArgs;
class ProductInfo;

// The one manager of the world scene: one factory view per factory of the current world ever
// shown (reused when it is shown again), which of them is on show, the slide between factories
// and the portal display. Worlds are left for good, so a world change releases the views of the
// world left. It takes no game decisions; it only picks which view reacts to the game's messages.
class FactoryViewMgr : public Singleton<FactoryViewMgr> {
  public:
    FactoryViewMgr();
    ~FactoryViewMgr() override;

    void Init();
    // Off, no hotel is built or animated: the models play on alone, as in a timed bot run. Set
    // before Init.
    void SetViewsShown(bool shown) { viewsShown_ = shown; }
    bool ViewsShown() const { return viewsShown_; }
    void Clear();
    void Update();
    void InitFactory();
    FactoryView* CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim, bool isRight,
                            std::function<void()> action);
    void NextFactor(bool isNext);
    void ShowPortal();
    void SetPortal(std::string_view nameKey);
    FloorView* GetFloorView(int floorID) const;
    void CheckFloorSignShow();
    void RefreshUI();
    void MoveComplete(int floorID, std::string_view productSID, ProductInfo* productInfo);

    FactoryView* CurrentView() const { return currentFactoryView; }
    const std::map<int, std::unique_ptr<FactoryView>>& Views() const { return factoryViewDic; }
    bool InChange() const { return inChange; }

    std::map<std::string, GameObject*, std::less<>> portalDic;
    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    FactoryInfo* lastFactoryInfo = nullptr;
    bool inChange = false;

  private:
    bool viewsShown_ = true;

    void InitMsg();
    void ClearMsg() { msgScope_.Clear(); }
    void LeavePortal();
    void ReleaseViewsOfLeftWorlds();

    void OnHidePortal(const MsgArgs& args);
    void OnPreFactory(const MsgArgs& args);
    void OnShowPortal(const MsgArgs& args);
    void OnGoldChange();
    void OnWorldChange();
    void OnFloorUnlock(const MsgArgs& args);
    void OnNextFactory(const MsgArgs& args);
    void OnClickScreen(const glm::vec3& position);
    void OnTryGetMoney(int32_t floorID, const std::function<void()>* callback);
    void OnShowNewFloor(FloorInfo* floor);
    void OnFloorUpgrade(int32_t factoryId, int32_t floorID);
    void OnUnlockAllView(const MsgArgs& args);
    void OnDiamondChange(const MsgArgs& args);
    void OnFloorEarnCoin(const MsgArgs&) {}
    void OnFactoryChange(const MsgArgs& args);
    void OnSpeedBoostOpen();
    void OnSellerGetMoney(int32_t floorID, GameObject* target);
    void OnRefreshFloorView(const MsgArgs& args);
    void OnProductInfoChange(int32_t floorID);
    void OnCheckFloorSignShow(const MsgArgs& args);
    void OnUnlockFloorSuccess(int32_t floorID, FloorState state);
    void OnFactoryCoinCollect(const MsgArgs& args);
    void OnProductMoveComplete(int32_t floorID, std::string_view productId, ProductInfo* product);
    void OnFloorPrestigeUpgrade(const MsgArgs& args);
    void OnCheckUnlockTimeChange(const MsgArgs& args);

    MsgScope msgScope_;
};

}  // namespace pawtel
