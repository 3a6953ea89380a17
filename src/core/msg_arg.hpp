/*
 * Boxes a message argument as a type tag plus a union, and hands it back only to a reader that
 * asks for the matching type. The constructors are implicit, so a publisher can list plain values;
 * each sets the tag and the one union member that belongs to it. As checks through Holds before
 * Unbox reads the union, and the type names serve the error text when a check fails. Tag,
 * type_info and union member must always agree, because Unbox trusts them without a further test.
 */
#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace pawtel {

// Enum, Object and ConstObject are complete only together with a type_info; the other tags
// identify the type alone.
enum class MsgArgType : uint8_t { Int32, Int64, Float, Double, Bool, Enum, Vec3, Text, Object, ConstObject };

// One boxed argument of a message, held by value without touching the heap. Texts and objects are
// held by reference: the publisher keeps them alive while the message is delivered. Enumerations
// and objects carry their type identity, so that reading one as another type is refused instead
// of reinterpreting its bits.
class MsgArg {
  public:
    MsgArg(int32_t value) : type_(MsgArgType::Int32) { value_.int32 = value; }
    MsgArg(int64_t value) : type_(MsgArgType::Int64) { value_.int64 = value; }
    MsgArg(float value) : type_(MsgArgType::Float) { value_.float32 = value; }
    MsgArg(double value) : type_(MsgArgType::Double) { value_.float64 = value; }
    MsgArg(bool value) : type_(MsgArgType::Bool) { value_.flag = value; }
    MsgArg(const glm::vec3& value) : type_(MsgArgType::Vec3) { value_.vec = {value.x, value.y, value.z}; }
    MsgArg(std::string_view text) : type_(MsgArgType::Text) { value_.text = {text.data(), text.size()}; }
    // The text must not be null, since string_view measures it up to its terminator.
    MsgArg(const char* text) : MsgArg(std::string_view(text)) {}

    // The value is widened to 64 bits whatever the underlying type, so one union member serves
    // every enumeration.
    template <class E>
    requires std::is_enum_v<E> MsgArg(E value) : typeInfo_(&typeid(E)), type_(MsgArgType::Enum) {
        value_.int64 = static_cast<int64_t>(value);
    }

    // Character pointers are kept out so that a char* becomes text and not an object. A null
    // object pointer is accepted and later reads back as an optional that holds null, so listeners
    // must test both. typeid needs the full definition of a class T, not just a forward
    // declaration.
    template <class T>
    requires(!std::is_function_v<T> && !std::is_same_v<std::remove_cv_t<T>, char>) MsgArg(T* object)
        : typeInfo_(&typeid(T)), type_(std::is_const_v<T> ? MsgArgType::ConstObject : MsgArgType::Object) {
        value_.object = object;
    }

    MsgArgType Type() const { return type_; }

    // Whether this argument can be read as T. An object pointer reads only as a pointer to its own
    // type (a mutable one also as a pointer to const); there is no conversion between numbers.
    template <class T>
    bool Holds() const {
        if constexpr (std::is_enum_v<T>) {
            // Two enumerations with the same numeric value stay distinct through their type_info.
            return type_ == MsgArgType::Enum && *typeInfo_ == typeid(T);
        } else if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_pointer_t<T>;
            static_assert(!std::is_same_v<std::remove_cv_t<Pointee>, char>, "read texts as std::string_view");
            // typeid ignores const, so constness has to be checked through the tag. An argument
            // boxed from a const Foo* is refused as Foo*, while one boxed from a Foo* reads as
            // either.
            const bool kindMatches =
                type_ == MsgArgType::Object || (std::is_const_v<Pointee> && type_ == MsgArgType::ConstObject);
            return kindMatches && *typeInfo_ == typeid(Pointee);
        } else {
            return type_ == StaticType<T>();
        }
    }

    // Empty on a mismatch, without logging. An int32 argument holding 5 gives nothing when read as
    // int64_t or float.
    template <class T>
    std::optional<T> As() const {
        if (!Holds<T>()) {
            return std::nullopt;
        }
        return Unbox<T>();
    }

    // "double", "text", "enum pawtel::MissionType", "pawtel::FloorInfo*" … for log lines.
    std::string TypeName() const { return DescribeType(type_, typeInfo_); }

    // Names the type a reader asked for in the same wording as TypeName, so that expected and
    // actual types can be compared in one log line.
    template <class T>
    static std::string TypeNameOf() {
        if constexpr (std::is_enum_v<T>) {
            return DescribeType(MsgArgType::Enum, &typeid(T));
        } else if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_pointer_t<T>;
            return DescribeType(std::is_const_v<Pointee> ? MsgArgType::ConstObject : MsgArgType::Object,
                                &typeid(Pointee));
        } else {
            return DescribeType(StaticType<T>(), nullptr);
        }
    }

  private:
    // Plain structs keep the union trivially copyable whatever constructors glm::vec3 and
    // std::string_view have.
    struct Vec3Value {
        float x, y, z;
    };
    struct TextValue {
        const char* data;
        size_t size;
    };
    union Value {
        int32_t int32;
        int64_t int64;
        float float32;
        double float64;
        bool flag;
        Vec3Value vec;
        TextValue text;
        const void* object;
    };

    // Runs at compile time only, so asking for an unsupported type stops the build instead of
    // failing at delivery.
    template <class T>
    static consteval MsgArgType StaticType() {
        if constexpr (std::is_same_v<T, int32_t>) {
            return MsgArgType::Int32;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return MsgArgType::Int64;
        } else if constexpr (std::is_same_v<T, float>) {
            return MsgArgType::Float;
        } else if constexpr (std::is_same_v<T, double>) {
            return MsgArgType::Double;
        } else if constexpr (std::is_same_v<T, bool>) {
            return MsgArgType::Bool;
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return MsgArgType::Vec3;
        } else {
            static_assert(std::is_same_v<T, std::string_view>,
                          "message arguments read as int32_t, int64_t, float, double, bool, glm::vec3, "
                          "std::string_view, an enumeration or an object pointer");
            return MsgArgType::Text;
        }
    }

    // Requires Holds<T>() to be true; otherwise it would read a union member that was never
    // written.
    template <class T>
    T Unbox() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(value_.int64);
        } else if constexpr (std::is_pointer_v<T>) {
            // The const removed here was added by the union's const void*, not necessarily by the
            // publisher. Holds has already refused a mutable T for an object boxed as const.
            return static_cast<T>(const_cast<void*>(value_.object));
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return value_.int32;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return value_.int64;
        } else if constexpr (std::is_same_v<T, float>) {
            return value_.float32;
        } else if constexpr (std::is_same_v<T, double>) {
            return value_.float64;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value_.flag;
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return glm::vec3(value_.vec.x, value_.vec.y, value_.vec.z);
        } else {
            return std::string_view(value_.text.data, value_.text.size);
        }
    }

    static std::string DescribeType(MsgArgType type, const std::type_info* typeInfo);

    Value value_;
    // Null for the kinds whose tag says everything; set by the enumeration and object
    // constructors.
    const std::type_info* typeInfo_ = nullptr;
    MsgArgType type_;
};

}  // namespace pawtel
