// Every host service as the phone's Java side receives it: the class, method, signature and argument each one
// reaches, run against the full Java host in a JVM inside this test (with -Xcheck:jni).

#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <string>

#include "proj.android/jni/JniCalls.h"
#include "proj.android/jni/JniHost.h"

namespace velmora::jni {
namespace {

// One JVM for the whole program: a process cannot make a second.
JNIEnv* embeddedJvm() {
    // The static runs this once, on the first call. A failed start is kept as null and not tried
    // again. The JNIEnv belongs to the thread that made the JVM, so the tests have to use it from
    // that thread.
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + VELMORA_JAVA_HOSTS + "/full";
        // The options point into classPath, which must stay alive and unchanged until
        // JNI_CreateJavaVM returns.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // Zeroing leaves ignoreUnrecognized false, so an option the JVM does not know makes the
        // start fail instead of being dropped.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* made = nullptr;
        // The cast gives both returns the type JNIEnv*, without which the lambda's return type
        // could not be deduced.
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        // Comes before the first call through the helpers, which are not handed a JNIEnv by their
        // callers here.
        setVm(vm);
        return made;
    }();
    return env;
}

// Asks the Java side what it heard last. If no string comes back, "(nothing)" makes the failed
// comparison readable.
std::string lastCall() {
    return callStaticString("check/Calls", "last").value_or("(nothing)");
}

TEST(HostCalls, EachServiceReachesItsJavaMethodWithItsArgument) {
    // Starts the JVM before the host is used, and stops the test here if there is none.
    ASSERT_NE(embeddedJvm(), nullptr);
    JniHost host;
    struct Case {
        std::function<void()> call;
        const char* heard;
    };
    const Case cases[] = {
        {[&] { host.showPromotion(true); }, "showMore"},
        {[&] { host.showPromotion(false); }, "hideMore"},
        {[&] { host.showHomeScreenPopup(true); }, "mainScreenTrue"},
        {[&] { host.showHomeScreenPopup(false); }, "mainScreenFalse"},
        {[&] { host.raiseActivity(); }, "getInstance"},
        {[&] { host.tellLanguageId(13); }, "call_multilang 13"},
        {[&] { host.tellLanguageId(0); }, "call_multilang 0"},
        {[&] { host.saveToGallery("Image_Save.png"); }, "SaveImageToGallery Image_Save.png"},
        {[&] { host.share("Image_Save.png"); }, "SaveImageAndroidJNI Image_Save.png"},
        {[&] { host.bannerNotApplied(); }, "taskbarRemoveCallback"},
        {[&] { host.setMultiTouch(true); }, "multitouchon"},
        {[&] { host.setMultiTouch(false); }, "multitouchoff"},
        {[&] { host.showInterstitialAd(); }, "showInterstitialAd"},
        {[&] { host.setAnalyticsTracker("UA-1234567-8"); }, "setTrackerWithTrackingId UA-1234567-8"},
        {[&] { host.sendScreenView("Velmora : Spa"); }, "sendScreen Velmora : Spa"},
        {[&] { host.showMessageBox("AdColony ad Available", "ready"); }, "showDialog AdColony ad Available | ready"},
    };
    // lastCall() gives back one line only, so each call is checked before the next is made.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(lastCall(), c.heard);
        // An exception left pending would spoil the JNI calls of the next case.
        EXPECT_FALSE(embeddedJvm()->ExceptionCheck());
    }
    // This service returns a value, so it is checked outside the table, whose calls return
    // nothing.
    EXPECT_EQ(host.languageCode(), "en");
    EXPECT_EQ(lastCall(), "getCurrentLanguage");
}

}  // namespace
}  // namespace velmora::jni
