/*
 * Turns an argument's type tag, and for enumerations and objects its type_info, into the readable
 * name used in log lines.
 */
#include "core/msg_arg.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pawtel {
namespace {

std::string Demangle(const std::type_info& typeInfo) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete. On
    // failure the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeInfo.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(typeInfo.name());
}

}  // namespace

// typeInfo may be null for the plain kinds; it is dereferenced only for enumerations and objects.
std::string MsgArg::DescribeType(MsgArgType type, const std::type_info* typeInfo) {
    switch (type) {
        case MsgArgType::Int32:
            return "int32";
        case MsgArgType::Int64:
            return "int64";
        case MsgArgType::Float:
            return "float";
        case MsgArgType::Double:
            return "double";
        case MsgArgType::Bool:
            return "bool";
        case MsgArgType::Vec3:
            return "vec3";
        case MsgArgType::Text:
            return "text";
        case MsgArgType::Enum:
            return "enum " + Demangle(*typeInfo);
        case MsgArgType::Object:
            return Demangle(*typeInfo) + "*";
        case MsgArgType::ConstObject:
            return "const " + Demangle(*typeInfo) + "*";
    }
    // Reached only by a tag value outside the enumeration.
    return "unknown";
}

}  // namespace pawtel
