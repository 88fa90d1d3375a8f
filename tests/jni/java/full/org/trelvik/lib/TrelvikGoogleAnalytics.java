package org.trelvik.lib;

import check.Calls;

public final class TrelvikGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { Calls.record("setTrackerWithTrackingId " + id); }
    public static void sendScreen(String name) { Calls.record("sendScreen " + name); }
}
