// The JVM inside this test takes SIGSEGV for its own null checks and keeps its memory to the end, so under the
// address sanitizer it gets the signal and no leak check is run. Without the sanitizers this is never called.

// The sanitizer looks this name up, so it is the one name here that must be reserved.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}
