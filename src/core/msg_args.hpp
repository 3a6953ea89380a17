#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "core/msg_arg.hpp"
#include "core/send_type.hpp"

namespace pawtel {

// The arguments of one message: a view over the publisher's array, valid only during delivery.
// A message without arguments has an empty view, never a missing one. Listeners read by position;
// Get refuses a missing position or a wrong type with one error line naming the kind.
class MsgArgs {
  public:
    MsgArgs() = default;
    explicit MsgArgs(std::span<const MsgArg> items) : items_(items) {}
    MsgArgs(SendType kind, std::span<const MsgArg> items) : kind_(kind), items_(items) {}

    SendType Kind() const { return kind_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const MsgArg& operator[](size_t position) const { return items_[position]; }
    std::span<const MsgArg> Items() const { return items_; }

    // Checks quietly, for arguments a listener may or may not receive.
    template <class T>
    bool Holds(size_t position) const {
        return position < items_.size() && items_[position].Holds<T>();
    }

    // Checks and logs the mismatch: the listener expected T at this position.
    template <class T>
    bool Expect(size_t position) const {
        if (Holds<T>(position)) {
            return true;
        }
        LogMismatch(position, MsgArg::TypeNameOf<T>());
        return false;
    }

    template <class T>
    std::optional<T> Get(size_t position) const {
        if (!Expect<T>(position)) {
            return std::nullopt;
        }
        return items_[position].As<T>();
    }

  private:
    void LogMismatch(size_t position, const std::string& expected) const;

    SendType kind_{};
    std::span<const MsgArg> items_;
};

}  // namespace pawtel
