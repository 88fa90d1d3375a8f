package check;

import java.util.ArrayList;
import java.util.List;

// What the game asked of this host, one line a call: the method's name and its arguments.
public final class Calls {
    private Calls() {}

    private static final List<String> calls = new ArrayList<>();
    // Set by -Dhost.throws=true: every host method then throws once it has recorded itself.
    public static final boolean THROWING = Boolean.getBoolean("host.throws");

    public static synchronized void record(String call) {
        calls.add(call);
        if (THROWING) throw new IllegalStateException("host failure in " + call);
    }

    // The latest call, or "" before any.
    public static synchronized String last() {
        return calls.isEmpty() ? "" : calls.get(calls.size() - 1);
    }

    public static synchronized List<String> all() {
        return new ArrayList<>(calls);
    }
}
