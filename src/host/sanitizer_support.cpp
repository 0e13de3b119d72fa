// Keeps the system's drivers out of the leak reports of sanitized builds.
#if __has_feature(address_sanitizer)

// A driver that is unloaded takes with it the only pointers to what it has allocated.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
