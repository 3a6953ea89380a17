/*
 * Keeps a list of callbacks per message kind and calls them when a message of that kind is sent.
 * The static functions forward to the single instance, where FindList turns a kind into its table
 * entry. Lifetime is tracked apart from the lists: a callback carries a slot and an id, scopeIds_
 * holds the id now living in that slot, and a delivery compares the two just before each call.
 * Clearing a slot therefore silences callbacks that a running delivery has already copied.
 */
#include "core/send.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Snapshot builds callbacks in raw bytes and never runs their destructors, which is correct only
// while the type needs no destruction.
static_assert(std::is_trivially_copyable_v<BroadcastCallBack> &&
              std::is_trivially_destructible_v<BroadcastCallBack>);

// Ids count up across every bus the process creates, so that a scope that outlived a reset of
// the bus never matches a scope of the new one.
uint64_t nextScopeId = 1;

// The copy a delivery iterates over. Raw storage, so that taking it copies only the entries
// there are and never touches the heap unless the kind has more listeners than the buffer holds.
class Snapshot {
  public:
    explicit Snapshot(const std::vector<BroadcastCallBack>& list) {
        // With a capacity of 32, a list of 32 still fits the buffer and one of 33 goes to
        // overflow_.
        if (list.size() > Send::SNAPSHOT_CAPACITY) {
            overflow_ = list;
            items_ = overflow_;
            return;
        }
        auto* first = reinterpret_cast<BroadcastCallBack*>(storage_);
        std::uninitialized_copy(list.begin(), list.end(), first);
        items_ = std::span<const BroadcastCallBack>(std::launder(first), list.size());
    }
    // items_ points into this object's own storage, so a copied snapshot would still view the
    // memory of the original.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::span<const BroadcastCallBack> Items() const { return items_; }

  private:
    alignas(BroadcastCallBack) std::byte storage_[sizeof(BroadcastCallBack) * Send::SNAPSHOT_CAPACITY];
    std::vector<BroadcastCallBack> overflow_;
    std::span<const BroadcastCallBack> items_;
};

}  // namespace

void Send::RegisterMsg(SendType kind, const BroadcastCallBack& callback) {
    Instance().BaseRegisterMsg(kind, callback);
}

void Send::UnregisterMsg(SendType kind, const BroadcastCallBack& callback) {
    Instance().BaseUnregisterMsg(kind, callback);
}

// BaseSendMsg finds the list through args.Kind(), so the items are paired with the requested kind
// here.
void Send::SendMsg(SendType kind, const MsgArgs& args) {
    Instance().BaseSendMsg(MsgArgs(kind, args.Items()));
}

bool Send::HasList(SendType kind) {
    return Instance().FindList(kind) != nullptr;
}

size_t Send::ListenerCount(SendType kind) {
    const KindList* list = Instance().FindList(kind);
    return list == nullptr ? 0 : list->callbacks.size();
}

void Send::BaseRegisterMsg(SendType kind, const BroadcastCallBack& callback) {
    const int32_t value = static_cast<int32_t>(kind);
    // Values index the table directly, so entry 0 stays unused and SEND_TYPE_COUNT itself is still
    // valid.
    if (value < 1 || value > SEND_TYPE_COUNT) {
        Log::ErrorF("RegisterMsg: no message kind {}", value);
        return;
    }
    KindList& list = broadcastTable_[static_cast<size_t>(value)];
    // Tells a list that has become empty from one that never existed: HasList stays true after the
    // last callback leaves.
    list.created = true;
    if (std::find(list.callbacks.begin(), list.callbacks.end(), callback) == list.callbacks.end()) {
        list.callbacks.push_back(callback);
    }
}

void Send::BaseUnregisterMsg(SendType kind, const BroadcastCallBack& callback) {
    KindList* list = FindList(kind);
    if (list == nullptr) {
        return;
    }
    const auto entry = std::find(list->callbacks.begin(), list->callbacks.end(), callback);
    if (entry != list->callbacks.end()) {
        list->callbacks.erase(entry);
    }
}

void Send::BaseSendMsg(const MsgArgs& args) const {
    const KindList* list = FindList(args.Kind());
    if (list == nullptr || list->callbacks.empty()) {
        return;
    }
    const Snapshot snapshot(list->callbacks);
    for (const BroadcastCallBack& callback : snapshot.Items()) {
        // Checked per call: an earlier listener of this delivery may have destroyed a later one.
        if (IsLive(callback.Scope())) {
            callback.Invoke(args);
        }
    }
}

// Slots are reused but ids are not. If slot 3 held id 7 and is handed out again with id 12, a
// callback still carrying 3 and 7 no longer matches.
MsgScopeRef Send::AcquireScope() {
    const uint64_t id = nextScopeId++;
    if (freeSlots_.empty()) {
        scopeIds_.push_back(id);
        return MsgScopeRef{static_cast<uint32_t>(scopeIds_.size() - 1), id};
    }
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    scopeIds_[slot] = id;
    return MsgScopeRef{slot, id};
}

// One scope may have callbacks under several kinds, so the whole table is searched. Erasing during
// a delivery is fine because the delivery walks its own copy.
void Send::RemoveScope(MsgScopeRef scope) {
    const auto boundBy = [scope](const BroadcastCallBack& callback) {
        return callback.Scope().slot == scope.slot && callback.Scope().id == scope.id;
    };
    for (KindList& list : broadcastTable_) {
        std::erase_if(list.callbacks, boundBy);
    }
}

// Expects a scope from AcquireScope that is still held: the slot is used as an index unchecked,
// and releasing it twice would let two later scopes share it.
void Send::ReleaseScope(MsgScopeRef scope) {
    scopeIds_[scope.slot] = 0;
    freeSlots_.push_back(scope.slot);
}

const Send::KindList* Send::FindList(SendType kind) const {
    const int32_t value = static_cast<int32_t>(kind);
    if (value < 1 || value > SEND_TYPE_COUNT || !broadcastTable_[static_cast<size_t>(value)].created) {
        return nullptr;
    }
    return &broadcastTable_[static_cast<size_t>(value)];
}

Send::KindList* Send::FindList(SendType kind) {
    return const_cast<KindList*>(static_cast<const Send*>(this)->FindList(kind));
}

// A free slot holds 0, so without the first test an id of 0 would match it and count as live.
bool Send::IsLive(MsgScopeRef scope) const {
    return scope.id != 0 && scope.slot < scopeIds_.size() && scopeIds_[scope.slot] == scope.id;
}

}  // namespace pawtel
