/*
 * Creates windows from their templates, caches them by name and keeps the list of open ones. Both
 * ways of opening go through GetWindow and then Open, which applies the group rule, records the
 * name and starts the window. Closing by name takes the name off openList and then runs DoClose.
 * Masks are pooled separately and reused once their state is None.
 */
#include "ui/framework/window_mgr.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/ui_hierarchy.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/ui_root_two_d.hpp"

namespace pawtel {

WindowMgr::~WindowMgr() {
    // The game state must not reach a manager that is gone (tests tear singletons down).
    WindowRequests::SetHandler(nullptr);
}

void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    if (const auto found = allList.find(name); found != allList.end()) {
        return found->second;
    }
    BaseWindow* window = InstantiateWin(name);
    // A null result is stored as well, so a window that failed once is not loaded again until
    // Clear empties the map.
    allList.emplace(std::string(name), window);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
    const std::shared_ptr<const SceneTemplate> prefab = LocalAssetMgr::Instance().Load_UI(winName);
    if (prefab == nullptr) {
        Log::ErrorF("无法获得窗口{0}资源！", winName);
        return nullptr;
    }
    GameObject* object = prefab->Instantiate(nullptr);
    object->SetName("Win_" + std::string(winName));
    // Hidden before it is attached to its layer, so a new window does not show until it is opened.
    object->SetActive(false);
    BaseWindow* window = object->GetComponent<BaseWindow>();
    if (window == nullptr) {
        Log::Error("预制上没有挂对应的脚本:" + std::string(winName));
        Scene::Current().Destroy(object);
        return nullptr;
    }
    // The parent is set before OnCreated, so that hook already finds the window on its layer.
    WinSetParent(*window);
    window->OnCreated();
    return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
    UIRootTwoD::Instance().SortWindow(*window.gameObject(), window.GetWindowInfo().windowType);
}

bool WindowMgr::IsOpen(std::string_view winName) const {
    return std::find(openList.begin(), openList.end(), winName) != openList.end();
}

void WindowMgr::LogNoWindow(std::string_view winName) {
    Log::Error("open window fail window is null " + std::string(winName));
}

void WindowMgr::OpenWindow(std::string_view winName) {
    BaseWindow* window = GetWindow(winName);
    if (window == nullptr) {
        LogNoWindow(winName);
        return;
    }
    if (window->TakesData()) {
        // Opened by name it would show whatever it was last given, or nothing.
        Log::ErrorF("{}: needs its data and opens only by its type, not by name", winName);
        return;
    }
    Open(*window, winName);
}

void WindowMgr::Open(BaseWindow& window, std::string_view winName) {
    // Keeps a name from entering openList twice. The typed OpenWindow has called Prepare by now,
    // so a window that is already open still receives the new data.
    if (window.hasOpen || !window.CanOpen()) {
        return;
    }
    // Group 0 means no group. The others of the group close before this name is added to openList,
    // so the window cannot close itself here.
    if (const int32_t group = window.GetWindowInfo().group; group != 0) {
        CloseGroupWindow(group);
    }
    openList.emplace_back(winName);
    SetAsLastSibling(*window.gameObject());
    window.DoOpen();
    // Missing data is only logged; the window stays open.
    if (const std::string_view missing = window.MissingData(); !missing.empty()) {
        Log::ErrorF("{}: opened without {}", winName, missing);
    }
}

void WindowMgr::CloseWindow(std::string_view winName) {
    BaseWindow* window = GetWindow(winName);
    if (window == nullptr) {
        Log::Error("open window fail window is null " + std::string(winName));
        return;
    }
    if (!window->hasOpen) {
        return;
    }
    if (const auto found = std::find(openList.begin(), openList.end(), winName); found != openList.end()) {
        // The name goes first, so IsOpen already answers false while DoClose runs.
        openList.erase(found);
    }
    window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Iterates over a copy, because closing a window may remove its name from openList during the
    // loop.
    const std::vector<std::string> snapshot = openList;
    for (const std::string& name : snapshot) {
        BaseWindow* window = GetWindow(name);
        if (window != nullptr && window->GetWindowInfo().group == group) {
            window->CloseWindow();
        }
    }
}

MaskItemView* WindowMgr::GetMaskView(GameObject& winTR) {
    MaskItemView* view = nullptr;
    for (const auto& item : maskItemViewList) {
        // The first free mask is taken; a new one is instantiated only when every pooled mask is
        // in use.
        if (item->State == UIMaskState::None) {
            view = item.get();
            break;
        }
    }
    if (view == nullptr) {
        const std::shared_ptr<const SceneTemplate> prefab =
            LocalAssetMgr::Instance().Load_UIPrefab("WindowMask");
        if (prefab == nullptr) {
            return nullptr;
        }
        maskItemViewList.push_back(std::make_unique<MaskItemView>(prefab->Instantiate(winTR.Parent())));
        view = maskItemViewList.back().get();
    }
    view->SetData(winTR);
    return view;
}

}  // namespace pawtel
