#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

// How the game state reaches the window manager, which lives in a layer above. The game installs
// the window manager at start-up; a request with none installed is a wiring fault (missing_hook.hpp).
class WindowRequests {
  public:
    class Handler {
      public:
        virtual ~Handler() = default;
        virtual void OpenWindow(std::string_view className) = 0;
        virtual void CloseGroupWindow(int group) = 0;
        // Open window class names, bottom to top.
        virtual std::vector<std::string> OpenWindows() const = 0;
    };

    static void SetHandler(Handler* handler);
    static void OpenWindow(std::string_view className) { GetHandler().OpenWindow(className); }
    static void CloseGroupWindow(int group) { GetHandler().CloseGroupWindow(group); }
    static std::vector<std::string> OpenWindows() { return GetHandler().OpenWindows(); }
    static void ResetForTest();

  private:
    static Handler& GetHandler();
};

// The stand-in handler of the layers below the interface, for their tests: it records the windows
// asked for, and every window is of group 0.
class RecordedWindows : public WindowRequests::Handler {
  public:
    void OpenWindow(std::string_view className) override;
    void CloseGroupWindow(int group) override;
    std::vector<std::string> OpenWindows() const override { return open_; }

  private:
    std::vector<std::string> open_;
};

}  // namespace pawtel
