/*
 * Forwards configuration and measurements to static methods of a Java class, which nativeInit
 * stores in a reporter shared by all threads under a mutex. The exported functions pick a method
 * name and signature and go through SetNumber, GetNumber, SetText, GetText or Call itself. Call
 * takes a copy of the class, checks that the method exists and only then invokes it. Failures are
 * logged rather than thrown at the caller, so a getter's fallback value looks the same as a real
 * zero or empty text.
 */
#include "hall/transport/monitor/monitor_jni.h"

#include <mutex>

#include "common/strings.h"
#include "platform/java/object.h"
#include "platform/log/log.h"

namespace Monitor {
namespace {

using common::Format;

constexpr const char* kTag = "MonitorJni";

// Set from a Java thread. Never destroyed, because the VM may be gone by the time that statics are.
struct Reporter {
    std::mutex mutex;
    jni::Class type;
};
Reporter& g_reporter = *new Reporter;

void SetReporterClass(jni::Class type) {
    const std::lock_guard lock(g_reporter.mutex);
    g_reporter.type = std::move(type);
}

jni::Class GetReporterClass() {
    // The class is returned by value, so the lock is held only for the copy and not while Java
    // code runs. A Java method may therefore lead back into SetReporterClass without a deadlock.
    const std::lock_guard lock(g_reporter.mutex);
    return g_reporter.type;
}

void LogCall(const std::string& text) {
    platform::Log(platform::LogLevel::Info, kTag, "call java " + text);
}

// Answers the reporter's class when the method can be called on it from this thread, and logs why not otherwise.
std::optional<jni::Class> GetMonitorJniStaticMethod(const char* method, const char* signature) {
    JNIEnv* env = jni::Env();
    if (!env) {
        platform::Log(platform::LogLevel::Debug, kTag,
                      gJavaVM ? "Failed to get the environment using AttachCurrentThread()"
                              : "Failed to get the environment using GetEnv()");
        return std::nullopt;
    }
    jni::Class type = GetReporterClass();
    // The method id serves only as a test and is dropped; Call passes name and signature again for
    // the real invocation.
    if (type.Get() && env->GetStaticMethodID(static_cast<jclass>(type.Get()), method, signature)) return type;
    // A failed GetStaticMethodID leaves a NoSuchMethodError pending, and most JNI calls are not
    // allowed while an exception is pending. With no class stored nothing was thrown, and clearing
    // does nothing.
    env->ExceptionClear();
    platform::Log(platform::LogLevel::Debug, kTag, Format("Failed to find static method id of %s", method));
    return std::nullopt;
}

template <class Result = void, class... Args>
auto Call(const char* method, const char* signature, const Args&... args) {
    LogCall(Format("%sJNI start", method));
    // The type is whatever the class's own Call answers for this Result, so one template serves
    // void and value methods. Left at its initial value, it tests as false, and a skipped call
    // ends in the same error line as one that failed.
    decltype(jni::Class().Call<Result>(method, signature)) result{};
    if (const auto type = GetMonitorJniStaticMethod(method, signature)) {
        result = type->Call<Result>(method, signature, args...);
    }
    if (!result) LogCall(Format("%s error", method));
    return result;
}

// The signature must agree with the C++ type of the value: int goes with I, int64_t with J.
template <class Number>
void SetNumber(const char* method, const char* signature, Number value) {
    // The cast narrows only the logged number, to suit %d; Java is passed the value in its full
    // type.
    if (Call(method, signature, value)) LogCall(Format("%s:%d", method, static_cast<int>(value)));
}

int GetNumber(const char* method) {
    const std::optional<int> value = Call<int>(method, "()I");
    if (value) LogCall(Format("%s:%d", method, *value));
    return value.value_or(0);
}

void SetText(const char* method, const std::string& text) {
    if (Call(method, "(Ljava/lang/String;)V", text)) LogCall(Format("%sJNI:%s", method, text.c_str()));
}

std::string GetText(const char* method) {
    const std::optional<std::string> text = Call<std::string>(method, "()Ljava/lang/String;");
    if (text) LogCall(Format("%sJNI:%s", method, text->c_str()));
    return text.value_or("");
}

}  // namespace

void CreateReportInstance() {
    if (Call("CreateReportInstance", "()V")) LogCall("CreateReportInstance");
}

void SetAppIDJNI(int appId) {
    SetNumber("SetAppID", "(I)V", appId);
}

int GetAppIDJNI() {
    return GetNumber("GetAppID");
}

void SetVUAJNI(const std::string& userAgent) {
    SetText("SetVUA", userAgent);
}

std::string GetVUAJNI() {
    return GetText("GetVUA");
}

void SetReleaseVersionJNI(const std::string& version) {
    SetText("SetReleaseVersion", version);
}

std::string GetReleaseVersionJNI() {
    return GetText("GetReleaseVersion");
}

void SetBuildVersionJNI(const std::string& version) {
    SetText("SetBuildVersion", version);
}

std::string GetBuildVersionJNI() {
    return GetText("GetBuildVersion");
}

void SetReportIntervalJNI(int64_t milliseconds) {
    SetNumber("SetReportInterval", "(J)V", milliseconds);
}

int GetReportIntervalJNI() {
    return GetNumber("GetReportInterval");
}

void SetSampleRateJNI(int rate) {
    SetNumber("SetSampleRate", "(I)V", rate);
}

int GetSampleRateJNI() {
    return GetNumber("GetSampleRate");
}

void SetCountLimitedJNI(int count) {
    SetNumber("SetCountLimited", "(I)V", count);
}

int GetCountLimitedJNI() {
    return GetNumber("GetCountLimited");
}

void ReportDataJNI(const Measurement& m, bool test) {
    // The letters must follow the argument order below exactly: name, sequence, result, apn,
    // duration, both lengths, version, ip, port, text, test, account. The test flag is widened to
    // int to fill an I, and the account goes last as the only J. A new argument needs a change in
    // the signature, in this call and in the Java method together.
    constexpr const char* kSignature =
        "(Ljava/lang/String;IILjava/lang/String;IIILjava/lang/String;Ljava/lang/String;ILjava/lang/String;IJ)V";
    if (Call("ReportData", kSignature, m.name, m.sequence, m.result, m.apn, m.duration, m.requestLength,
             m.responseLength, m.version, m.ip, m.port, m.text, int{test}, m.account)) {
        LogCall("ReportDataJNI");
    }
}

void ReleaseMonitorJni() {
    // An empty class fails the test in GetMonitorJniStaticMethod, so later calls are skipped. A
    // call that has already taken its copy still goes through.
    SetReporterClass({});
}

// JNI finds this function by its name, built from package, class and method, so renaming the Java
// side means renaming it here too.
extern "C" JNIEXPORT void JNICALL Java_com_vistro_nox_MonitorReport_nativeInit(JNIEnv*, jclass type) {
    jni::Guard([type] {
        // The jclass handed in is a local reference, which ends with this native call, so a
        // jni::Class made from it is stored and not the raw handle.
        SetReporterClass(jni::Class(type));
        platform::Log(platform::LogLevel::Verbose, kTag,
                      Format("Java_com_vistro_nox_MonitorReport_nativeInit class : %d ",
                             static_cast<int>(reinterpret_cast<intptr_t>(type))));
    });
}

}  // namespace Monitor
