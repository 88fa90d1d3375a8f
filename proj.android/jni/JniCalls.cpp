/*
 * Runs static methods of the Java host for the game, over a VM pointer that setVm stores and env()
 * turns into an environment for the calling thread. Until setVm has run, env() gives null,
 * findStatic then finds nothing, and both call helpers report a skipped call. Each call goes from
 * lookup to invocation to clearException, because JNI forbids most calls while an exception is
 * pending.
 */
#include "proj.android/jni/JniCalls.h"

#include "engine/core/Log.h"

namespace velmora::jni {
namespace {

JavaVM* theVm = nullptr;

// Tells the call form by the character after the closing parenthesis: "()V" gives false,
// "()Lorg/trelvik/cpp/AppActivity;" gives true. Only void and object results are provided for.
bool returnsObject(const char* signature) {
    std::string_view sig(signature);
    size_t close = sig.rfind(')');
    return close != std::string_view::npos && close + 1 < sig.size() && sig[close + 1] != 'V';
}

}  // namespace

void setVm(JavaVM* vm) {
    theVm = vm;
}

JNIEnv* env() {
    if (theVm == nullptr) return nullptr;
    JNIEnv* e = nullptr;
    // A thread the VM already knows gets its existing environment; attaching is only for the
    // others.
    if (theVm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
    if (theVm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    return e;
}

std::string text(JNIEnv* env, jstring string) {
    if (string == nullptr) return {};
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (chars == nullptr) {
        clearException(env, "reading a string from the host");
        return {};
    }
    // The characters belong to the VM until released, so they are copied first.
    std::string copy(chars);
    env->ReleaseStringUTFChars(string, chars);
    return copy;
}

LocalRef<jstring> javaString(JNIEnv* env, std::string_view text) {
    // NewStringUTF reads up to a null byte, which a string_view need not have.
    std::string terminated(text);
    jstring string = env->NewStringUTF(terminated.c_str());
    if (string == nullptr) clearException(env, "making a string for the host");
    return {env, string};
}

bool clearException(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    logError("the host threw while %.*s; the game goes on", static_cast<int>(what.size()), what.data());
    return true;
}

std::optional<StaticMethod> findStatic(JNIEnv* env, const char* classPath, const char* name, const char* signature) {
    if (env == nullptr) return std::nullopt;
    LocalRef<jclass> owner(env, env->FindClass(classPath));
    if (!owner) {
        // A failed lookup leaves its Java error pending, which has to go before the next JNI call.
        env->ExceptionClear();
        logDebug("host class %s is missing; %s skipped", classPath, name);
        return std::nullopt;
    }
    jmethodID id = env->GetStaticMethodID(owner.get(), name, signature);
    if (id == nullptr) {
        env->ExceptionClear();
        logDebug("host method %s.%s%s is missing; skipped", classPath, name, signature);
        return std::nullopt;
    }
    return StaticMethod{std::move(owner), id};
}

bool callStatic(const char* classPath, const char* name, const char* signature,
                const std::vector<std::string_view>& strings) {
    JNIEnv* e = env();
    std::optional<StaticMethod> method = findStatic(e, classPath, name, signature);
    if (!method) return false;
    // Owns the references whose bare handles sit in args, so it has to last until the call is
    // done.
    std::vector<LocalRef<jstring>> held;
    std::vector<jvalue> args;
    for (std::string_view s : strings) {
        held.push_back(javaString(e, s));
        if (!held.back()) return false;
        jvalue v;
        v.l = held.back().get();
        args.push_back(v);
    }
    if (returnsObject(signature)) {
        LocalRef<jobject> dropped(e, e->CallStaticObjectMethodA(method->owner.get(), method->id, args.data()));
    } else {
        e->CallStaticVoidMethodA(method->owner.get(), method->id, args.data());
    }
    return !clearException(e, name);
}

std::optional<std::string> callStaticString(const char* classPath, const char* name) {
    JNIEnv* e = env();
    std::optional<StaticMethod> method = findStatic(e, classPath, name, "()Ljava/lang/String;");
    if (!method) return std::nullopt;
    LocalRef<jstring> result(e, static_cast<jstring>(e->CallStaticObjectMethod(method->owner.get(), method->id)));
    // The exception is cleared before the string is read, as text() makes JNI calls of its own.
    if (clearException(e, name) || !result) return std::nullopt;
    return text(e, result.get());
}

}  // namespace velmora::jni
