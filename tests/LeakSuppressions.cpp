// Linked into every test program of the sanitizer build: the leaks that
// LeakSanitizer reports in system libraries rather than in our code.

// fontconfig keeps its configuration and font cache until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
