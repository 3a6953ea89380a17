/*
 * Forwards window requests to one process-wide handler, and supplies a recording handler that
 * keeps the open windows as a list of names.
 */
#include "core/window_requests.hpp"

#include <algorithm>

#include "engine/services/missing_hook.hpp"

namespace pawtel {
namespace {

WindowRequests::Handler* installedHandler = nullptr;

}  // namespace

void WindowRequests::SetHandler(Handler* handler) {
    // Only the pointer is kept, so the handler must outlive its use here.
    installedHandler = handler;
}

WindowRequests::Handler& WindowRequests::GetHandler() {
    if (installedHandler == nullptr) {
        ReportMissingHook("WindowRequests: the window manager");
        // What a Release build goes on with: requests recorded and shown nowhere.
        static RecordedWindows nowhere;
        return nowhere;
    }
    return *installedHandler;
}

void WindowRequests::ResetForTest() {
    installedHandler = nullptr;
}

void RecordedWindows::OpenWindow(std::string_view className) {
    // Reopening a window moves its single entry to the top.
    std::erase(open_, className);
    open_.emplace_back(className);
}

void RecordedWindows::CloseGroupWindow(int group) {
    if (group == 0) {
        open_.clear();
    }
}

}  // namespace pawtel
