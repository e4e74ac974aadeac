/// The sound system's libraries keep what they set up to the end of the process, which is theirs to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libglib-2.0.so\n";
}

/// With this system's C library, the sanitizer's tracking of thread-local storage in libraries opened at run
/// time (Qt's picture plugins) can read a stale table as the leak check begins, and the check then crashes
/// after every test has passed. The check goes on without that tracking.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
