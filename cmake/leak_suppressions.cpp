// Linked into every sanitized program: the leaks of system libraries, which we cannot mend.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"      // SDL's connection to a desktop's message bus.
           "leak:libfontconfig.so\n"  // Reading its configuration, for a drawing that has text.
           // The software renderer keeps a compiled copy of a shader whose texture lookup moves by
           // a uniform's multiple of another lookup, such as the camera's distortion.
           "leak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
