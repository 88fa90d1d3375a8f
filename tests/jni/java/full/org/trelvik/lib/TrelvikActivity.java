package org.trelvik.lib;

import check.Calls;

public final class TrelvikActivity {
    public static void showInterstitialAd() { Calls.record("showInterstitialAd"); }
}
