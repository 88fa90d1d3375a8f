package com.Ostrivel.trelvik.jni;

// What a Java side hands the game: its surface, its frames, the player's fingers and keys, and the app's trips to
// the background. The library registers these when it is loaded.
public final class GameSurface {
    private GameSurface() {}

    public static native void start(String assetsDir, String writableDir, int width, int height, boolean withSound);
    public static native void resize(int width, int height);
    public static native void frame();
    // 0xRRGGBBAA of the last frame at (x, y), origin top left.
    public static native int pixel(int x, int y);
    public static native void touchBegan(int finger, float x, float y);
    public static native void touchMoved(int finger, float x, float y);
    public static native void touchEnded(int finger, float x, float y);
    public static native void touchCancelled();
    public static native void backKey();
    public static native void pause();
    public static native void resume();
    public static native void stop();
}
