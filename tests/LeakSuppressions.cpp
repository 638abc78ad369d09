// Linked into every test program of the sanitizer build: the leaks that
// LeakSanitizer reports in system libraries rather than in our code.

// fontconfig keeps its configuration and font cache until the process ends.
// OpenSSL keeps the error queue and session state of the network threads it
// served; whether they are freed before the process ends depends on when
// those threads stop, so the report comes and goes with the timing.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libcrypto.so\n";
}
