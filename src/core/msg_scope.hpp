#pragma once

#include "core/broadcast_call_back.hpp"
#include "core/send.hpp"
#include "core/send_type.hpp"

namespace pawtel {

// Owns a listener's registrations; make it a member of the listener, so that it dies with it.
//   msgScope_.Register<&BoostWindow::Refresh>(SendType::BoostBackpackChange, this);
//   msgScope_.Listen<SendType::GoldChange, &TopDataWindow::RefreshCurrency>(this);
// Unregister and Clear remove registrations the ordinary way: a delivery already under way still
// calls them. Destroying the scope also removes them, and in addition a delivery already under way
// skips them, because the target they point at is being destroyed with the scope.
class MsgScope {
  public:
    MsgScope() = default;
    ~MsgScope();
    MsgScope(const MsgScope&) = delete;
    MsgScope& operator=(const MsgScope&) = delete;

    template <auto Method>
    BroadcastCallBack Bind(ListenerTarget<Method>* target) {
        return BroadcastCallBack::Make<Method>(target, Ref());
    }

    template <auto Method>
    void Register(SendType kind, ListenerTarget<Method>* target) {
        Send::RegisterMsg(kind, Bind<Method>(target));
    }

    // A message that carries game objects: the listener's parameters must be its payload.
    template <SendType KIND, auto Method>
    requires HearsPayload<KIND, typename ListenerMethodTraits<decltype(Method)>::Params>
    void Listen(ListenerTarget<Method>* target) { Register<Method>(KIND, target); }

    template <auto Method>
    void Unregister(SendType kind, ListenerTarget<Method>* target) {
        Send::UnregisterMsg(kind, Bind<Method>(target));
    }

    // Unregisters everything bound through this scope, for a manager's ClearMsg or a closing window.
    void Clear();

  private:
    // Taken from the bus on first use and again if the bus was reset since.
    MsgScopeRef Ref();

    MsgScopeRef ref_;
};

}  // namespace pawtel
