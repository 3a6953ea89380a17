#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/broadcast_call_back.hpp"
#include "core/msg_args.hpp"
#include "core/msg_payload.hpp"
#include "core/send_type.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// The game's notification channel. Publishers never know their listeners: every callback
// registered for a kind is called at once, on this thread, in registration order, from a snapshot
// of the kind's list taken when the message is sent:
//   - a callback unregistered during a delivery is still called in that delivery;
//   - a callback registered during a delivery is first called on the next message;
//   - a message sent from inside a listener is delivered completely before the outer one goes on;
//   - a callback whose MsgScope was destroyed is never called again, not even from a snapshot
//     taken before, because its target is gone.
// A kind's list is created on its first registration and kept, even empty.
class Send : public Singleton<Send> {
  public:
    // A delivery copies its snapshot into a stack buffer of this many callbacks; a kind with more
    // listeners than that is copied to the heap instead, with the same order and rules.
    static constexpr size_t SNAPSHOT_CAPACITY = 32;

    // Ignored when an equal callback (same target and method) is already registered for the kind.
    static void RegisterMsg(SendType kind, const BroadcastCallBack& callback);
    // Removes the first equal callback; nothing happens when there is none.
    static void UnregisterMsg(SendType kind, const BroadcastCallBack& callback);

    // Boxes the arguments on the stack; an argument of a type that cannot be boxed does not compile.
    template <class... Args>
    requires(std::constructible_from<MsgArg, Args&&>&&...) static void SendMsg(SendType kind,
                                                                               Args&&... args) {
        const std::array<MsgArg, sizeof...(Args)> boxed{MsgArg(std::forward<Args>(args))...};
        SendMsg(kind, MsgArgs(boxed));
    }
    static void SendMsg(SendType kind, const MsgArgs& args);
    // A message that carries game objects, with the arguments msg_payload.hpp gives its kind.
    template <SendType KIND, class... A>
    requires PostableAs<KIND, A...>
    static void Post(A&&... args) {
        PostAs<KIND>(static_cast<typename MsgPayload<KIND>::Args*>(nullptr), std::forward<A>(args)...);
    }

    static bool HasList(SendType kind);
    static size_t ListenerCount(SendType kind);

  private:
    friend class Singleton<Send>;
    template <SendType KIND, class... E, class... A>
    static void PostAs(std::tuple<E...>*, A&&... args) {
        SendMsg(KIND, static_cast<E>(std::forward<A>(args))...);
    }
    friend class MsgScope;
    Send() = default;

    void BaseRegisterMsg(SendType kind, const BroadcastCallBack& callback);
    void BaseUnregisterMsg(SendType kind, const BroadcastCallBack& callback);
    void BaseSendMsg(const MsgArgs& args) const;

    MsgScopeRef AcquireScope();
    void RemoveScope(MsgScopeRef scope);
    void ReleaseScope(MsgScopeRef scope);
    bool IsLive(MsgScopeRef scope) const;

    struct KindList {
        bool created = false;
        std::vector<BroadcastCallBack> callbacks;
    };
    // Nullptr for a kind without a list, or a value outside the enumeration.
    const KindList* FindList(SendType kind) const;
    KindList* FindList(SendType kind);

    // Indexed by the kind's value: the kinds are a closed range, so no hashing on every message.
    std::array<KindList, SEND_TYPE_COUNT + 1> broadcastTable_;
    // The id of the live scope in each slot, 0 for a free slot.
    std::vector<uint64_t> scopeIds_;
    std::vector<uint32_t> freeSlots_;
};

}  // namespace pawtel
