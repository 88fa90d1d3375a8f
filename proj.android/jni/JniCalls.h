#pragma once
// Calling the Java host from the game: the VM the library was loaded into, references that clean up after
// themselves, and static calls that skip a class or method the host lacks and clear whatever the host throws, so
// that the game goes on with no exception pending and no local reference left behind.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::jni {

void setVm(JavaVM* vm);
// The calling thread's environment (a thread the VM does not know is attached); null before the library is loaded.
JNIEnv* env();

// A local reference, deleted when it goes.
template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(LocalRef&& o) noexcept : env_(o.env_), ref_(std::exchange(o.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& o) noexcept {
        std::swap(env_, o.env_);
        std::swap(ref_, o.ref_);
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

// A Java string's text; empty for null.
std::string text(JNIEnv* env, jstring string);
LocalRef<jstring> javaString(JNIEnv* env, std::string_view text);

// Clears a pending exception; true when there was one, after an error line naming `what`.
bool clearException(JNIEnv* env, std::string_view what);

// A static method of a host class, or nothing (with the lookup's own debug line) when either is missing.
struct StaticMethod {
    LocalRef<jclass> owner;
    jmethodID id = nullptr;
};
std::optional<StaticMethod> findStatic(JNIEnv* env, const char* classPath, const char* name, const char* signature);

// Calls a static method that takes strings and returns nothing or an object, which is dropped. False when it was
// skipped or threw.
bool callStatic(const char* classPath, const char* name, const char* signature,
                const std::vector<std::string_view>& strings = {});
// Calls a static method that takes nothing and returns a string; nothing when skipped, thrown or null.
std::optional<std::string> callStaticString(const char* classPath, const char* name);

}  // namespace velmora::jni
