// The graphics driver is unloaded with its last context, and LeakSanitizer then takes whatever the
// driver's globals pointed to for leaks. Keeping it loaded leaves only real leaks to report.

// NOLINTNEXTLINE(readability-identifier-naming): it replaces the C library's.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
