#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/send_type.hpp"

namespace pawtel {

class FloorInfo;
class GameObject;
class ProductInfo;

// The messages that carry game objects, each with the arguments it carries, in order. They are
// sent with Send::Post<KIND> and heard with MsgScope::Listen<KIND, &Listener::Method>: a sender
// that gives other arguments, or a listener that takes others, does not compile. An untyped
// SendMsg of the same kind with a wrong argument still reaches a typed listener only as one error
// line naming the kind and the position.
template <SendType KIND>
struct MsgPayload;

template <>
struct MsgPayload<SendType::ShowNewFloor> {
    using Args = std::tuple<FloorInfo*>;
};
// The floor, the product's id and the product that reached the seller.
template <>
struct MsgPayload<SendType::ProductMoveComplete> {
    using Args = std::tuple<int32_t, std::string_view, ProductInfo*>;
};
// The room's camera anchor.
template <>
struct MsgPayload<SendType::CameraToAreaPos> {
    using Args = std::tuple<GameObject*>;
};
// The floor the seller stops at, and what to call once the floor's money is handed over.
template <>
struct MsgPayload<SendType::TryGetMoney> {
    using Args = std::tuple<int32_t, const std::function<void()>*>;
};
// The floor, and the box the money flies into.
template <>
struct MsgPayload<SendType::SellerGetMoney> {
    using Args = std::tuple<int32_t, GameObject*>;
};

template <SendType KIND>
concept TypedMsg = requires {
    typename MsgPayload<KIND>::Args;
};

template <class Payload, class... A>
struct PayloadAccepts : std::false_type {};

template <class... E, class... A>
requires(sizeof...(E) == sizeof...(A)) struct PayloadAccepts<std::tuple<E...>, A...>
    : std::bool_constant<(std::is_convertible_v<A, E> && ...)> {
};

// Whether a Post of KIND may carry these arguments.
template <SendType KIND, class... A>
concept PostableAs = TypedMsg<KIND> && PayloadAccepts<typename MsgPayload<KIND>::Args, A...>::value;

template <class Params>
struct PlainParams;

template <class... P>
struct PlainParams<std::tuple<P...>> {
    using Type = std::tuple<std::remove_cvref_t<P>...>;
};

// Whether a listener taking these parameters hears exactly what KIND carries.
template <SendType KIND, class Params>
concept HearsPayload = TypedMsg<KIND> && std::is_same_v < typename MsgPayload<KIND>::Args,
typename PlainParams<Params>::Type > ;

}  // namespace pawtel
