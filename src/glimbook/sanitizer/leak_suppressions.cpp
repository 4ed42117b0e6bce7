// Linked into glimbook only in the sanitizer build. Fontconfig keeps its
// configuration and font cache for the life of the process and never frees
// them; the leak checker would report that at every exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
