package org.trelvik.lib;

import check.Calls;

public final class TrelvikGLSurfaceView {
    public static void multitouchon() { Calls.record("multitouchon"); }
    public static void multitouchoff() { Calls.record("multitouchoff"); }
}
