// Linked into glimbook only in the sanitizer build. Fontconfig keeps its
// configuration and font cache for the life of the process and never frees
// them; the leak checker would report that at every exit. The speech
// library's n-gram reader keeps one small block of its own (allocated through
// its __ckd_calloc__) after the model is freed.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:__ckd_calloc__\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
