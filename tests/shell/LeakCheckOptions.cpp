// Under the leak checker, the GL driver's threads leave dynamic TLS that the checker cannot walk at exit (it stops
// with a fault of its own instead of a report), so it skips TLS; what the C library keeps only there (the loader's
// tables of the libraries it loads, its error buffers) is then not a leak of ours, nor is the sound server's
// client, which the sound device loads. Without the sanitizers these two functions are never called.

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:add_to_global_resize\nleak:_dl_map_object_deps\nleak:_dlerror_run\nleak:_dl_exception_create\n"
           "leak:libpulse.so\n";
}
