package com.Ostrivel.trelvik.jni;

public final class AndroidJNI {
    private AndroidJNI() {}

    public static native void ScaleMyView(String bannerHeight);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
