#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/msg_args.hpp"

namespace pawtel {

// Which MsgScope bound a callback. Ids are never reused, so a callback of a destroyed scope can be
// told apart from one of a newer scope that took over the same slot.
struct MsgScopeRef {
    uint32_t slot = 0;
    uint64_t id = 0;
};

// What a listener method looks like: its class, how the target is held, and its parameters.
template <class Method>
struct ListenerMethodTraits;

template <class C, class R, class... P, bool NOEXCEPT>
struct ListenerMethodTraits<R (C::*)(P...) noexcept(NOEXCEPT)> {
    using Target = C;
    using Result = R;
    using Params = std::tuple<P...>;
};

template <class C, class R, class... P, bool NOEXCEPT>
struct ListenerMethodTraits<R (C::*)(P...) const noexcept(NOEXCEPT)> {
    using Target = const C;
    using Result = R;
    using Params = std::tuple<P...>;
};

template <auto Method>
using ListenerTarget = typename ListenerMethodTraits<decltype(Method)>::Target;

// A listener: one target object and one of its methods. The method either takes `const MsgArgs&`
// and reads the arguments itself, or takes typed parameters that are unpacked by position; a
// missing or mistyped argument logs one error line and the method is not called.
// Callbacks are made only by MsgScope::Bind, so that every registration has an owner that removes
// it when the listener goes away.
class BroadcastCallBack {
  public:
    void Invoke(const MsgArgs& args) const { thunk_(target_, args); }

    // Same target and same method; which scope bound it does not matter.
    bool operator==(const BroadcastCallBack& other) const {
        return target_ == other.target_ && thunk_ == other.thunk_;
    }

  private:
    friend class MsgScope;
    friend class Send;
    using Thunk = void (*)(void* target, const MsgArgs& args);

    BroadcastCallBack(void* target, Thunk thunk, MsgScopeRef scope)
        : target_(target), thunk_(thunk), scope_(scope) {}

    template <auto Method>
    static BroadcastCallBack Make(ListenerTarget<Method>* target, MsgScopeRef scope) {
        using Result = typename ListenerMethodTraits<decltype(Method)>::Result;
        static_assert(std::is_void_v<Result>, "listener methods return nothing");
        return BroadcastCallBack(const_cast<void*>(static_cast<const void*>(target)), &Call<Method>, scope);
    }

    // One instantiation per method, so its address also identifies the method.
    template <auto Method>
    static void Call(void* target, const MsgArgs& args) {
        using Traits = ListenerMethodTraits<decltype(Method)>;
        auto* self = static_cast<typename Traits::Target*>(target);
        CallUnpacked<Method>(self, args, static_cast<typename Traits::Params*>(nullptr),
                             std::make_index_sequence<std::tuple_size_v<typename Traits::Params>>());
    }

    template <auto Method, class Self, class... P, size_t... I>
    static void CallUnpacked(Self* self, const MsgArgs& args, std::tuple<P...>*, std::index_sequence<I...>) {
        if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::remove_cvref_t<P>, MsgArgs> && ...)) {
            (self->*Method)(args);
        } else {
            // Left to right, stopping at the first refusal: one error line per skipped listener.
            if (!(args.Expect<std::remove_cvref_t<P>>(I) && ...)) {
                return;
            }
            (self->*Method)(*args[I].As<std::remove_cvref_t<P>>()...);
        }
    }

    MsgScopeRef Scope() const { return scope_; }

    void* target_;
    Thunk thunk_;
    MsgScopeRef scope_;
};

}  // namespace pawtel
