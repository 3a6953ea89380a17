#include "core/tool_mgr.hpp"

#include "core/co_delegator.hpp"

namespace pawtel {

void ToolMgr::DelayCallBack(std::function<void()> callback, float seconds) {
    CoDelegator::Instance().StartRoutine(CoDelayCallBack(std::move(callback), seconds));
}

Routine ToolMgr::CoDelayCallBack(std::function<void()> callback, float seconds) {
    co_await WaitSeconds{seconds};
    if (callback) {
        callback();
    }
}

}  // namespace pawtel
