/*
 * Carries out every call that Object and Class offer. Invoke finds the method by name and
 * signature, turns the arguments into JNI values, calls the function that fits the result type and
 * converts what comes back. Each stage that fails clears its exception and gives an empty result,
 * so no Java exception stays pending for the next JNI call. The signature decides how Java is
 * called and R how the answer is read, so the two must agree.
 */
#include "platform/java/object.h"

#include <cstring>
#include <vector>

namespace jni {

Class Class::Find(const char* name) {
    JNIEnv* env = Env();
    if (!env) return {};
    // FindClass uses the class loader of the Java code that called in. On a thread attached from
    // native code that is the system loader, which on Android doesn't know the application's
    // classes.
    const LocalRef<jclass> type(env->FindClass(name));
    ClearException(env, name);
    return Class(type.get());
}

namespace detail {
namespace {

// The arguments as JNI takes them, with the Java strings and arrays made for the call.
class JavaArguments {
public:
    JavaArguments(JNIEnv* env, std::initializer_list<Argument> arguments) : m_env(env) {
        // The variant's current type picks the overload of Add, so the values keep the order of
        // the arguments.
        for (const Argument& argument : arguments) std::visit([this](auto value) { Add(value); }, argument);
    }

    const jvalue* Values() const { return m_values.data(); }

private:
    void Add(bool value) { m_values.push_back({.z = value}); }
    void Add(jbyte value) { m_values.push_back({.b = value}); }
    void Add(jshort value) { m_values.push_back({.s = value}); }
    void Add(jint value) { m_values.push_back({.i = value}); }
    void Add(jlong value) { m_values.push_back({.j = value}); }
    void Add(float value) { m_values.push_back({.f = value}); }
    void Add(double value) { m_values.push_back({.d = value}); }
    void Add(jobject value) { m_values.push_back({.l = value}); }
    // The value holds only a bare handle; m_made owns the reference and must last until the call
    // returns.
    void Add(std::string_view text) { Add(m_made.emplace_back(NewString(m_env, text)).get()); }
    void Add(common::ByteView bytes) { Add(m_made.emplace_back(NewBytes(m_env, bytes)).get()); }

    JNIEnv* m_env;
    std::vector<jvalue> m_values;
    std::vector<LocalRef<>> m_made;
};

jmethodID FindMethod(JNIEnv* env, const Method& method) {
    LocalRef<jclass> ofInstance;
    if (method.dispatch == Dispatch::Instance) ofInstance.reset(env->GetObjectClass(method.target));
    // For an instance the target is the object and its class has to be asked for; otherwise the
    // target is the class itself.
    const jclass type = ofInstance ? ofInstance.get() : static_cast<jclass>(method.target);
    const jmethodID id = method.dispatch == Dispatch::Static
                             ? env->GetStaticMethodID(type, method.name, method.signature)
                             : env->GetMethodID(type, method.name, method.signature);
    // A missing method leaves an exception pending, which is cleared here and turned into null.
    return ClearException(env, method.name) ? nullptr : id;
}

// The letter of a signature's result type: 'V', 'I', 'L', '[' and so on.
char ResultKind(const Method& method) {
    // Takes the letter after the closing bracket: "(ILjava/lang/String;)I" gives 'I'. The
    // signature must have that bracket.
    return method.dispatch == Dispatch::Constructor ? 'L' : std::strchr(method.signature, ')')[1];
}

// JNI has one function for each result type, and the signature says which is right.
jvalue CallMethod(JNIEnv* env, const Method& method, jmethodID id, const jvalue* values) {
    const auto type = static_cast<jclass>(method.target);
    const auto call = [&](auto onInstance, auto onClass) {
        return method.dispatch == Dispatch::Static ? (env->*onClass)(type, id, values)
                                                   : (env->*onInstance)(method.target, id, values);
    };
    if (method.dispatch == Dispatch::Constructor) return {.l = env->NewObjectA(type, id, values)};
    switch (ResultKind(method)) {
        // Whole numbers and booleans are widened into j and fractions into d, so Convert needs to
        // look at just one member for each family.
        case 'V': call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA); return {.j = 0};
        case 'Z': return {.j = call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA)};
        case 'B': return {.j = call(&JNIEnv::CallByteMethodA, &JNIEnv::CallStaticByteMethodA)};
        case 'C': return {.j = call(&JNIEnv::CallCharMethodA, &JNIEnv::CallStaticCharMethodA)};
        case 'S': return {.j = call(&JNIEnv::CallShortMethodA, &JNIEnv::CallStaticShortMethodA)};
        case 'I': return {.j = call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};
        case 'J': return {.j = call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA)};
        case 'F': return {.d = call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA)};
        case 'D': return {.d = call(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA)};
        // Takes both 'L' and '[', as arrays are objects to JNI.
        default: return {.l = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA)};
    }
}

template <class R>
Result<R> Convert(JNIEnv* env, jvalue value, jobject object) {
    if constexpr (std::is_void_v<R>) {
        // A void call has no value to give; true says that it was made without an exception.
        return true;
    } else if constexpr (std::integral<R>) {
        return static_cast<R>(value.j);
    } else if constexpr (std::floating_point<R>) {
        return static_cast<R>(value.d);
    } else if (!object) {
        // A Java null counts as no result, unlike an empty text, which comes back as an empty
        // string.
        return std::nullopt;
    } else if constexpr (std::is_same_v<R, std::string>) {
        return ToString(env, static_cast<jstring>(object));
    } else if constexpr (std::is_same_v<R, common::Bytes>) {
        return ToBytes(env, static_cast<jbyteArray>(object));
    } else {
        return Object(object);
    }
}

}  // namespace

template <class R>
Result<R> Invoke(const Method& method, std::initializer_list<Argument> arguments) {
    JNIEnv* env = method.target ? Env() : nullptr;
    const jmethodID id = env ? FindMethod(env, method) : nullptr;
    if (!id) return {};

    // The temporary arguments live until the end of this statement, so their strings and arrays
    // outlast the call.
    const jvalue value = CallMethod(env, method, id, JavaArguments(env, arguments).Values());
    // Checked before the value is read, because a result means nothing after an exception.
    if (ClearException(env, method.name)) return {};
    const char kind = ResultKind(method);
    // Only an object result may be wrapped; the bits of a number would be released as if they were
    // a reference. The wrapper frees the local reference once Convert has made its copy.
    const LocalRef<> object(kind == 'L' || kind == '[' ? value.l : nullptr);
    return Convert<R>(env, value, object.get());
}

// The template's body is visible only here, so a new result type needs a line in this list or its
// callers won't link.
template Result<void> Invoke<void>(const Method&, std::initializer_list<Argument>);
template Result<bool> Invoke<bool>(const Method&, std::initializer_list<Argument>);
template Result<int> Invoke<int>(const Method&, std::initializer_list<Argument>);
template Result<int64_t> Invoke<int64_t>(const Method&, std::initializer_list<Argument>);
template Result<float> Invoke<float>(const Method&, std::initializer_list<Argument>);
template Result<std::string> Invoke<std::string>(const Method&, std::initializer_list<Argument>);
template Result<common::Bytes> Invoke<common::Bytes>(const Method&, std::initializer_list<Argument>);
template Result<Object> Invoke<Object>(const Method&, std::initializer_list<Argument>);

}  // namespace detail
}  // namespace jni
