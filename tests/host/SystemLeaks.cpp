/// The sound system's libraries keep what they set up to the end of the process, which is theirs to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libglib-2.0.so\n";
}
