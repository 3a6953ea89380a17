#include "core/send.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace pawtel {
namespace {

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
        if (list.size() > Send::SNAPSHOT_CAPACITY) {
            overflow_ = list;
            items_ = overflow_;
            return;
        }
        auto* first = reinterpret_cast<BroadcastCallBack*>(storage_);
        std::uninitialized_copy(list.begin(), list.end(), first);
        items_ = std::span<const BroadcastCallBack>(std::launder(first), list.size());
    }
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

void Send::SendMsg(SendType kind, const MsgArgs& args) {
    Instance().BaseSendMsg(MsgArgs(kind, args.Items()));
}

bool Send::HasList(SendType kind) {
    return Instance().broadcastTable_.contains(kind);
}

size_t Send::ListenerCount(SendType kind) {
    const auto found = Instance().broadcastTable_.find(kind);
    return found == Instance().broadcastTable_.end() ? 0 : found->second.size();
}

void Send::BaseRegisterMsg(SendType kind, const BroadcastCallBack& callback) {
    std::vector<BroadcastCallBack>& list = broadcastTable_[kind];
    if (std::find(list.begin(), list.end(), callback) == list.end()) {
        list.push_back(callback);
    }
}

void Send::BaseUnregisterMsg(SendType kind, const BroadcastCallBack& callback) {
    const auto found = broadcastTable_.find(kind);
    if (found == broadcastTable_.end()) {
        return;
    }
    std::vector<BroadcastCallBack>& list = found->second;
    const auto entry = std::find(list.begin(), list.end(), callback);
    if (entry != list.end()) {
        list.erase(entry);
    }
}

void Send::BaseSendMsg(const MsgArgs& args) const {
    const auto found = broadcastTable_.find(args.Kind());
    if (found == broadcastTable_.end() || found->second.empty()) {
        return;
    }
    const Snapshot snapshot(found->second);
    for (const BroadcastCallBack& callback : snapshot.Items()) {
        // Checked per call: an earlier listener of this delivery may have destroyed a later one.
        if (IsLive(callback.Scope())) {
            callback.Invoke(args);
        }
    }
}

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

void Send::RemoveScope(MsgScopeRef scope) {
    const auto boundBy = [scope](const BroadcastCallBack& callback) {
        return callback.Scope().slot == scope.slot && callback.Scope().id == scope.id;
    };
    for (auto& [kind, list] : broadcastTable_) {
        std::erase_if(list, boundBy);
    }
}

void Send::ReleaseScope(MsgScopeRef scope) {
    scopeIds_[scope.slot] = 0;
    freeSlots_.push_back(scope.slot);
}

bool Send::IsLive(MsgScopeRef scope) const {
    return scope.id != 0 && scope.slot < scopeIds_.size() && scopeIds_[scope.slot] == scope.id;
}

}  // namespace pawtel
