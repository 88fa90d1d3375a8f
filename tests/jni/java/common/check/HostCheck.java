package check;

import com.Ostrivel.trelvik.jni.AndroidJNI;
import com.Ostrivel.trelvik.jni.GameSurface;
import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

// Loads the game library the way the app does and plays the first seconds against whichever host classes are on
// the class path: the splash, touches, the back key, the app going away and back, and the four call-backs, some
// of them from a thread of their own. Prints every host call it got, then "host check passed" or what failed.
public final class HostCheck {
    private static final int WIDTH = 600;
    private static final int HEIGHT = 1000;
    private static int frames = 0;

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameSurface.frame();
            ++frames;
        }
    }

    private static void onOtherThread(Runnable call) throws InterruptedException {
        Thread thread = new Thread(call);
        thread.start();
        thread.join();
    }

    public static void main(String[] args) throws Exception {
        String assets = args[0];
        boolean fullHost = args.length > 1 && args[1].equals("full");
        System.loadLibrary("velmora");
        File data = Files.createTempDirectory("velmora-host").toFile();

        // A banner before there is any surface: nothing to squeeze yet.
        onOtherThread(() -> AndroidJNI.ScaleMyView("50"));
        GameSurface.start(assets, data.getPath(), WIDTH, HEIGHT, false);
        frames(20);
        int splashCentre = GameSurface.pixel(WIDTH / 2, HEIGHT / 2);

        // The splash hears nothing.
        GameSurface.touchBegan(0, 300, 500);
        frames(1);
        GameSurface.touchMoved(0, 320, 520);
        frames(1);
        GameSurface.touchEnded(0, 320, 520);
        GameSurface.backKey();
        frames(1);

        // A burst of call-backs is carried out in one frame: every reference the host calls make must go with them.
        for (int i = 0; i < 20; ++i) AndroidJNI.isAdColonyAdAvailable();
        frames(1);

        onOtherThread(() -> AndroidJNI.ScaleMyView("89"));
        onOtherThread(AndroidJNI::isAdColonyAdAvailable);
        AndroidJNI.AdColonyVideoShown();
        onOtherThread(AndroidJNI::saveShareCallback);
        frames(1);

        // Asked for on the frame loop's thread, the pause is carried out at once: the surface draws nothing while
        // the app is away, so waiting for a frame would leave the music playing in the background.
        GameSurface.pause();
        System.out.println("host paused");
        System.out.flush();
        frames(5);
        GameSurface.resume();
        frames(120 - frames);
        GameSurface.stop();

        List<String> calls = Calls.all();
        for (String call : calls) System.out.println("host call: " + call);
        List<String> failures = new ArrayList<>();
        if (fullHost) {
            String[] expected = {
                "getCurrentLanguage",
                "call_multilang 13",
                "setTrackerWithTrackingId " + System.getProperty("tracking.id", ""),
                "hideMore",
                "taskbarRemoveCallback",
                "showDialog AdColony ad Available | AdColony ad Available",
                "showDialog AdColony Video Compelte | AdColony Video Compelte",
            };
            for (String call : expected) {
                if (!calls.contains(call)) failures.add("missing host call: " + call);
            }
            if (calls.indexOf("taskbarRemoveCallback") != calls.lastIndexOf("taskbarRemoveCallback")) {
                failures.add("the banner was refused twice, though a scene ran for the second");
            }
        } else if (!calls.isEmpty()) {
            failures.add("a host without those classes or methods was called");
        }
        if (new File(assets, "Splash.png").exists() && (splashCentre & 0xffffff00) == 0) {
            failures.add("the splash shows nothing in the middle of the screen");
        }
        for (String failure : failures) System.out.println("FAILED: " + failure);
        if (failures.isEmpty()) System.out.println("host check passed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
