/*
 * Logs a listener's failed read, naming the message kind, the position and both types.
 */
#include "core/msg_args.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

void MsgArgs::LogMismatch(size_t position, const std::string& expected) const {
    const std::string actual =
        position < items_.size() ? items_[position].TypeName() : std::string("nothing");
    Log::ErrorF("SendMsg {}: argument {} expected {}, got {}", SendTypeName(kind_), position, expected,
                actual);
}

}  // namespace pawtel
