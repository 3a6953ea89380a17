#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "core/window_requests.hpp"
#include "ui/framework/mask_item_view.hpp"

namespace pawtel {

class BaseWindow;
class GameObject;

// Creates windows on first use, keeps them for the run, tracks the open ones and lends masks.
// Windows are addressed by their class name; the template of window X is "ui/Win_X".
class WindowMgr : public Singleton<WindowMgr>, public WindowRequests::Handler {
  public:
    ~WindowMgr() override;

    void Init() {}
    // Forgets every window and mask without destroying anything.
    void Clear();

    template <class T>
    void OpenWindow() {
        OpenWindow(T::TYPE_NAME);
    }
    template <class T>
    void CloseWindow() {
        CloseWindow(T::TYPE_NAME);
    }
    void OpenWindow(std::string_view winName) override;
    void CloseWindow(std::string_view winName);
    void CloseGroupWindow(int group) override;
    std::vector<std::string> OpenWindows() const override { return openList; }

    // The cached window; created (hidden) on first request. A failed creation is cached too.
    BaseWindow* GetWindow(std::string_view name);
    BaseWindow* InstantiateWin(std::string_view winName);
    void WinSetParent(BaseWindow& window);
    // A free mask of the pool, or a new one; nullptr when the mask template is missing.
    MaskItemView* GetMaskView(GameObject& winTR);
    bool IsOpen(std::string_view winName) const;

    std::map<std::string, BaseWindow*, std::less<>> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

  private:
    friend class Singleton<WindowMgr>;
    WindowMgr() = default;
};

}  // namespace pawtel
