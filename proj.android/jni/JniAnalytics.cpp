// The analytics entry points: the game hands its tracker id and screen names to these, and they reach the Java
// analytics class. A Java side may declare them native and call them too. Logged as the phone's analytics tag.

#include "engine/core/Log.h"
#include "proj.android/jni/JniCalls.h"
#include "proj.android/jni/JniExports.h"
#include "proj.android/jni/JniHost.h"

namespace velmora::jni {
namespace {

void analyticsCall(JNIEnv* env, const char* method, jstring argument) {
    std::optional<StaticMethod> found = findStatic(env, classes::kAnalytics, method, "(Ljava/lang/String;)V");
    if (!found) {
        logDebug("GoogleAnalyticsJni: Failed to find static method of %s", method);
        return;
    }
    env->CallStaticVoidMethod(found->owner.get(), found->id, argument);
    clearException(env, method);
}

}  // namespace
}  // namespace velmora::jni

extern "C" {

JNIEXPORT void JNICALL Java_org_trelvik_lib_TrelvikGoogleAnalytics_setTrackerWithTrackingIdJni(JNIEnv* env, jclass,
                                                                                               jstring trackingId) {
    velmora::jni::analyticsCall(env, "setTrackerWithTrackingId", trackingId);
}

JNIEXPORT void JNICALL Java_org_trelvik_lib_TrelvikGoogleAnalytics_sendScreenJni(JNIEnv* env, jclass,
                                                                                 jstring screenName) {
    velmora::jni::analyticsCall(env, "sendScreen", screenName);
}

}  // extern "C"
