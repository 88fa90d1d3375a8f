/*
 * Turns each service the game asks of its host into one static Java call, made at once on the
 * calling thread. Most go through callStatic, whose result is ignored, so a call that was skipped
 * or threw leaves the game running and unaware. The signature strings are part of the lookup and
 * have to match the Java declarations exactly, return type included.
 */
#include "proj.android/jni/JniHost.h"

#include <string>

#include "proj.android/jni/JniCalls.h"
#include "proj.android/jni/JniExports.h"

namespace velmora::jni {
namespace {

constexpr const char* kReturnsActivity = "()Lorg/trelvik/cpp/AppActivity;";
constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

// The analytics calls go through the two native entry points that the Java analytics class also knows.
void analytics(void (*entry)(JNIEnv*, jclass, jstring), const std::string& text) {
    // The entry point gets a null class, which it does not use; it looks up the Java class by path
    // itself. With no environment, or no string made, nothing is sent.
    JNIEnv* e = env();
    if (e == nullptr) return;
    LocalRef<jstring> string = javaString(e, text);
    if (string) entry(e, nullptr, string.get());
}

}  // namespace

void JniHost::showPromotion(bool shown) {
    // The method returns the activity, so the signature must say so for the lookup to succeed;
    // callStatic drops the object.
    callStatic(classes::kActivity, shown ? "showMore" : "hideMore", kReturnsActivity);
}

void JniHost::showHomeScreenPopup(bool shown) {
    callStatic(classes::kActivity, shown ? "mainScreenTrue" : "mainScreenFalse", kReturnsActivity);
}

void JniHost::raiseActivity() {
    callStatic(classes::kActivity, "getInstance", kReturnsActivity);
}

std::string JniHost::languageCode() {
    // A skipped call, a thrown exception and a null result all come back as an empty string.
    return callStaticString(classes::kHelper, "getCurrentLanguage").value_or(std::string());
}

void JniHost::tellLanguageId(int id) {
    // The id travels as decimal text, 3 as "3", since callStatic passes strings only.
    callStatic(classes::kActivity, "call_multilang", kTakesString, {std::to_string(id)});
}

void JniHost::saveToGallery(const std::string& file) {
    callStatic(classes::kBridge, "SaveImageToGallery", kTakesString, {file});
}

void JniHost::share(const std::string& file) {
    callStatic(classes::kBridge, "SaveImageAndroidJNI", kTakesString, {file});
}

void JniHost::bannerNotApplied() {
    callStatic(classes::kBridge, "taskbarRemoveCallback", kTakesNothing);
}

void JniHost::setMultiTouch(bool on) {
    callStatic(classes::kSurfaceView, on ? "multitouchon" : "multitouchoff", kTakesNothing);
}

void JniHost::showInterstitialAd() {
    callStatic(classes::kBaseActivity, "showInterstitialAd", kTakesNothing);
}

void JniHost::setAnalyticsTracker(const std::string& trackingId) {
    analytics(&Java_org_trelvik_lib_TrelvikGoogleAnalytics_setTrackerWithTrackingIdJni, trackingId);
}

void JniHost::sendScreenView(const std::string& screenName) {
    analytics(&Java_org_trelvik_lib_TrelvikGoogleAnalytics_sendScreenJni, screenName);
}

void JniHost::showMessageBox(const std::string& title, const std::string& message) {
    // Title first, then message: both are Java strings, so a swap would still match the signature.
    callStatic(classes::kHelper, "showDialog", "(Ljava/lang/String;Ljava/lang/String;)V", {title, message});
}

}  // namespace velmora::jni
