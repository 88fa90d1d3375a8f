package com.Ostrivel.trelvik.jni;

import check.Calls;

public final class AndroidJNI {
    private AndroidJNI() {}

    public static void SaveImageToGallery(String file) { Calls.record("SaveImageToGallery " + file); }
    public static void SaveImageAndroidJNI(String file) { Calls.record("SaveImageAndroidJNI " + file); }
    public static void taskbarRemoveCallback() { Calls.record("taskbarRemoveCallback"); }

    public static native void ScaleMyView(String bannerHeight);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
