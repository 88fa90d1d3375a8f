#pragma once
// Every name the library exports besides JNI_OnLoad: the bridge class's native call-backs and the analytics entry
// points. exports.map keeps everything else inside the library.

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_AdColonyVideoShown(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_Ostrivel_trelvik_jni_AndroidJNI_saveShareCallback(JNIEnv* env, jclass);

// The game calls these itself; a Java side may declare them native too.
JNIEXPORT void JNICALL Java_org_trelvik_lib_TrelvikGoogleAnalytics_setTrackerWithTrackingIdJni(JNIEnv* env, jclass,
                                                                                               jstring trackingId);
JNIEXPORT void JNICALL Java_org_trelvik_lib_TrelvikGoogleAnalytics_sendScreenJni(JNIEnv* env, jclass,
                                                                                 jstring screenName);

}  // extern "C"
