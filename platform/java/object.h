// Calls into Java. A missing VM, class, object or method and a thrown exception all make a call fail harmlessly.
//
//     jni::Class::Find("a/b/Helper").Call<int>("add", "(ILjava/lang/String;)I", 1, "two").value_or(0);
//
// Arguments: bool, integers of the Java type's width, float, double, texts, common::ByteView, Object and jobject.
// Results: void (the call answers whether it was made), or an optional bool, int, int64_t, float, std::string,
// common::Bytes or Object, which is empty on failure and for a Java null.
#pragma once

#include <concepts>
#include <optional>
#include <variant>

#include "platform/java/convert.h"

namespace jni {

class Object;

namespace detail {

using Argument =
    std::variant<bool, jbyte, jshort, jint, jlong, float, double, std::string_view, common::ByteView, jobject>;

template <class T>
Argument ToArgument(const T& value) {
    if constexpr (std::is_same_v<T, Object>) {
        return value.Get();
    } else if constexpr (std::is_convertible_v<T, jobject>) {
        return static_cast<jobject>(value);
    } else if constexpr (std::integral<T> && !std::is_same_v<T, bool>) {
        return static_cast<std::make_signed_t<T>>(value);
    } else {
        return value;
    }
}

enum class Dispatch { Instance, Static, Constructor };

struct Method {
    jobject target;
    Dispatch dispatch;
    const char* name;
    const char* signature;
};

template <class R>
using Result = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

template <class R>
Result<R> Invoke(const Method& method, std::initializer_list<Argument> arguments);

}  // namespace detail

// A Java object, kept alive for as long as this or a copy lives.
class Object : public GlobalRef {
public:
    using GlobalRef::GlobalRef;

    template <class R = void, class... Args>
    detail::Result<R> Call(const char* name, const char* signature, const Args&... args) const {
        return detail::Invoke<R>({Get(), detail::Dispatch::Instance, name, signature}, {detail::ToArgument(args)...});
    }
};

// A Java class, for its static methods and constructors.
class Class : public GlobalRef {
public:
    Class() = default;
    explicit Class(jclass type) : GlobalRef(type) {}

    // The name is written with slashes.
    static Class Find(const char* name);

    template <class R = void, class... Args>
    detail::Result<R> Call(const char* name, const char* signature, const Args&... args) const {
        return detail::Invoke<R>({Get(), detail::Dispatch::Static, name, signature}, {detail::ToArgument(args)...});
    }

    template <class... Args>
    Object New(const char* signature, const Args&... args) const {
        const detail::Method constructor{Get(), detail::Dispatch::Constructor, "<init>", signature};
        return detail::Invoke<Object>(constructor, {detail::ToArgument(args)...}).value_or(Object());
    }
};

}  // namespace jni
