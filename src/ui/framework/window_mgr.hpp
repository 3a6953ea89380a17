#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "core/window_requests.hpp"
#include "ui/framework/mask_item_view.hpp"
#include "ui/framework/window_data.hpp"

namespace pawtel {

class BaseWindow;
class GameObject;

// Creates windows on first use, keeps them for the run, tracks the open ones and lends masks.
// Code opens a window by its type, with the data it needs: OpenWindow<RoomUpgradeWindow>(floor).
// By class name (the template of window X is "ui/Win_X") only the windows that need no data open:
// the game state's requests and the script command `window NAME` use that door.
class WindowMgr : public Singleton<WindowMgr>, public WindowRequests::Handler {
  public:
    ~WindowMgr() override;

    void Init() {}
    // Forgets every window and mask without destroying anything.
    void Clear();

    // The window, given its data and opened; nullptr (logged) when it cannot be made.
    template <class T, class... Data>
    requires OpensWith<T, Data...> T* OpenWindow(Data&&... data) {
        T* window = dynamic_cast<T*>(GetWindow(T::TYPE_NAME));
        if (window == nullptr) {
            LogNoWindow(T::TYPE_NAME);
            return nullptr;
        }
        if constexpr (sizeof...(Data) > 0) {
            window->Prepare(std::forward<Data>(data)...);
        }
        Open(*window, T::TYPE_NAME);
        return window;
    }
    template <class T>
    void CloseWindow() {
        CloseWindow(T::TYPE_NAME);
    }
    // Refuses (logged) a window that needs data: that one opens only by its type.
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
    void Open(BaseWindow& window, std::string_view winName);
    static void LogNoWindow(std::string_view winName);
};

}  // namespace pawtel
