// Linked into every sanitized program: the leaks of system libraries, which we cannot mend.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"       // SDL's connection to a desktop's message bus.
           "leak:libfontconfig.so\n"   // Reading its configuration, for a drawing that has text.
           "leak:swrast_dri.so\n";     // The software renderer keeps a little of what it compiles
                                        // for a shader that reads the time.
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
