package org.trelvik.cpp;

import check.Calls;

public final class AppActivity {
    private static final AppActivity instance = new AppActivity();

    private static AppActivity answer(String call) {
        Calls.record(call);
        return instance;
    }

    public static AppActivity getInstance() { return answer("getInstance"); }
    public static AppActivity showMore() { return answer("showMore"); }
    public static AppActivity hideMore() { return answer("hideMore"); }
    public static AppActivity mainScreenTrue() { return answer("mainScreenTrue"); }
    public static AppActivity mainScreenFalse() { return answer("mainScreenFalse"); }
    public static void call_multilang(String id) { Calls.record("call_multilang " + id); }
}
