/*
 * Ties a listener's registrations to a scope handle that the bus issues on first use and checks
 * for liveness before each removal.
 */
#include "core/msg_scope.hpp"

namespace pawtel {

MsgScope::~MsgScope() {
    // Asking first keeps a scope that outlives the bus from creating a new one.
    if (!Send::Exists()) {
        return;
    }
    Send& bus = Send::Instance();
    if (bus.IsLive(ref_)) {
        bus.RemoveScope(ref_);
        bus.ReleaseScope(ref_);
    }
}

void MsgScope::Clear() {
    if (Send::Exists() && Send::Instance().IsLive(ref_)) {
        Send::Instance().RemoveScope(ref_);
    }
}

MsgScopeRef MsgScope::Ref() {
    Send& bus = Send::Instance();
    if (!bus.IsLive(ref_)) {
        ref_ = bus.AcquireScope();
    }
    return ref_;
}

}  // namespace pawtel
