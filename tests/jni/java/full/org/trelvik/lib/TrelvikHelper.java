package org.trelvik.lib;

import check.Calls;

public final class TrelvikHelper {
    public static String getCurrentLanguage() {
        Calls.record("getCurrentLanguage");
        return "en";
    }

    public static void showDialog(String title, String message) { Calls.record("showDialog " + title + " | " + message); }
}
