#include "tests/support/jvm/account_sdk.h"

#include <gtest/gtest.h>

#include "platform/java/object.h"

namespace test {
namespace {

jni::Object ManagerField(const char* name, const char* type) {
    const jni::Object manager = jni::Class::Find("com/vistro/LxLoginAdapter/LxLoginManager")
                                    .Call<jni::Object>("GetInstance", "()Lcom/vistro/LxLoginAdapter/LxLoginManager;")
                                    .value();
    JNIEnv* env = jni::Env();
    const jni::LocalRef<jclass> owner(env->GetObjectClass(manager.Get()));
    const jni::LocalRef<> value(env->GetObjectField(manager.Get(), env->GetFieldID(owner.get(), name, type)));
    return jni::Object(value.get());
}

}  // namespace

std::string OfferedCode() {
    const jni::Object service = ManagerField("service", "Lcom/vistro/accounts/AccountService;");
    return service.Call<std::string>("offeredCode", "()Ljava/lang/String;").value_or("");
}

void AwaitSdk() {
    const jni::Object nothing = jni::Class::Find("java/lang/Thread").New("()V");
    const auto done = ManagerField("worker", "Ljava/util/concurrent/Executor;")
                          .Call<jni::Object>("submit", "(Ljava/lang/Runnable;)Ljava/util/concurrent/Future;", nothing);
    ASSERT_TRUE(done);
    done->Call<jni::Object>("get", "()Ljava/lang/Object;");
}

}  // namespace test
