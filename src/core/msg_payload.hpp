#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <glm/vec3.hpp>

#include "core/send_type.hpp"

namespace pawtel {

class FloorInfo;
class GameObject;
class ProductInfo;
class TipInfo;
enum class AchievementType : int32_t;
enum class BoostType : int32_t;
enum class FloorState : int32_t;
enum class MissionType : int32_t;
enum class ShopItemState : int32_t;

// The messages that carry game objects or values, each with the arguments it carries, in order.
// They are sent with Send::Post<KIND> and heard with MsgScope::Listen<KIND, &Listener::Method>: a
// sender that gives other arguments, or a listener that takes others, does not compile. A listener
// that only needs to know that the message came may take nothing. An untyped SendMsg of the same
// kind with a wrong argument still reaches a typed listener only as one error line naming the kind
// and the position. A kind without a payload here carries nothing.
template <SendType KIND>
struct MsgPayload;

template <class... A>
struct Carries {
    using Args = std::tuple<A...>;
};

// How much the gold changed by, and the gold held after the change.
template <>
struct MsgPayload<SendType::GoldChange> : Carries<double, double> {};
// The hotel whose money on the floors changed.
template <>
struct MsgPayload<SendType::FactoryCoinChange> : Carries<int32_t> {};
// The hotel and the floor that went up a level.
template <>
struct MsgPayload<SendType::FloorUpgrade> : Carries<int32_t, int32_t> {};
// The floor that was unlocked and the state it is in now.
template <>
struct MsgPayload<SendType::UnlockFloorSuccess> : Carries<int32_t, FloorState> {};
// The floor whose dogs changed.
template <>
struct MsgPayload<SendType::ProductInfoChange> : Carries<int32_t> {};
// The floor and its level, for the rating prompt.
template <>
struct MsgPayload<SendType::ShowRate> : Carries<int32_t, int32_t> {};
// The first hotel of the world now shown.
template <>
struct MsgPayload<SendType::WorldChange> : Carries<int32_t> {};
// What a mission counts, by how much, and the hotel it happened in (0 for any).
template <>
struct MsgPayload<SendType::MissionValueAdd> : Carries<MissionType, double, int32_t> {};
// The mission slot that was completed.
template <>
struct MsgPayload<SendType::MissionComplete> : Carries<int32_t> {};
// What an achievement counts, the dog it is about (0 for any) and by how much.
template <>
struct MsgPayload<SendType::AddAchievement> : Carries<AchievementType, int32_t, int32_t> {};
// Whether the timed bonus is running now.
template <>
struct MsgPayload<SendType::AutoCollectOpen> : Carries<bool> {};
template <>
struct MsgPayload<SendType::SpeedBoostOpen> : Carries<bool> {};
// The boost, its seconds left and its multiplier.
template <>
struct MsgPayload<SendType::BoostTime> : Carries<BoostType, int64_t, double> {};
// The seconds the game was away.
template <>
struct MsgPayload<SendType::OfflineTimeGain> : Carries<int64_t> {};
// The currency that flies (0 gold, 1 diamonds), where from, and how many coins.
template <>
struct MsgPayload<SendType::ShowFlyCoin> : Carries<int32_t, glm::vec3, int32_t> {};
// Where the screen was clicked, in the world.
template <>
struct MsgPayload<SendType::ClickScreen> : Carries<glm::vec3> {};
// The tip that appears or goes.
template <>
struct MsgPayload<SendType::ShowTip> : Carries<TipInfo*> {};
template <>
struct MsgPayload<SendType::HideTip> : Carries<TipInfo*> {};
// What the bought offer is now.
template <>
struct MsgPayload<SendType::UnLockItemSuccess> : Carries<ShopItemState> {};
// How far the tables have loaded, 0 to 1.
template <>
struct MsgPayload<SendType::LoadingProgress> : Carries<float> {};

template <>
struct MsgPayload<SendType::ShowNewFloor> : Carries<FloorInfo*> {};
// The floor, the product's id and the product that reached the seller.
template <>
struct MsgPayload<SendType::ProductMoveComplete> : Carries<int32_t, std::string_view, ProductInfo*> {};
// The room's camera anchor.
template <>
struct MsgPayload<SendType::CameraToAreaPos> : Carries<GameObject*> {};
// Whether the player backed out of the room (Escape, the controller's B), so the view goes back
// to where it was before the room took it; a close button leaves it on the room.
template <>
struct MsgPayload<SendType::ReturnCameraPos> : Carries<bool> {};
// The floor the seller stops at, and what to call once the floor's money is handed over.
template <>
struct MsgPayload<SendType::TryGetMoney> : Carries<int32_t, const std::function<void()>*> {};
// The floor, and the box the money flies into.
template <>
struct MsgPayload<SendType::SellerGetMoney> : Carries<int32_t, GameObject*> {};

template <SendType KIND>
concept TypedMsg = requires {
    typename MsgPayload<KIND>::Args;
};

template <class Payload, class... A>
struct PayloadAccepts : std::false_type {};

// Without narrowing (a double handed where a floor id goes, or an int64 where an int32 goes, is
// refused rather than cut), and an enumeration only as itself, never from its number.
template <class A, class E>
concept CarriesAs = (!std::is_enum_v<E> || std::is_same_v<std::remove_cvref_t<A>, E>)&&requires(A&& arg) {
    E{std::forward<A>(arg)};
};

template <class... E, class... A>
requires(sizeof...(E) == sizeof...(A)) struct PayloadAccepts<std::tuple<E...>, A...>
    : std::bool_constant<(CarriesAs<A, E> && ...)> {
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

// Whether a listener taking these parameters hears exactly what KIND carries, or takes nothing.
template <SendType KIND, class Params>
concept HearsPayload = TypedMsg<KIND> &&
    (std::is_same_v<Params, std::tuple<>> ||
     std::is_same_v<typename MsgPayload<KIND>::Args, typename PlainParams<Params>::Type>);

}  // namespace pawtel
