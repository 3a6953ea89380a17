/*
 * Passes window requests to the installed handler, or to a static recorder while none is set. The
 * handler is not owned, so it must outlive its installation.
 */
#include "core/window_requests.hpp"

#include <algorithm>

namespace pawtel {
namespace {

WindowRequests::Handler* installedHandler = nullptr;

RecordedWindows& FallbackHandler() {
    static RecordedWindows fallback;
    return fallback;
}

}  // namespace

void WindowRequests::SetHandler(Handler* handler) {
    installedHandler = handler;
}

WindowRequests::Handler& WindowRequests::GetHandler() {
    return installedHandler != nullptr ? *installedHandler : FallbackHandler();
}

void WindowRequests::ResetForTest() {
    installedHandler = nullptr;
    FallbackHandler() = RecordedWindows();
}

// Reopening moves a name to the top without duplicating it: A, B, then A again leaves B, A.
void RecordedWindows::OpenWindow(std::string_view className) {
    std::erase(open_, className);
    open_.emplace_back(className);
}

void RecordedWindows::CloseGroupWindow(int group) {
    if (group == 0) {
        open_.clear();
    }
}

}  // namespace pawtel
