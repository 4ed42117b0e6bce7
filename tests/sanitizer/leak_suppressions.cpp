// The test programs read the check's language model; the speech library's
// n-gram reader keeps one small block of its own (allocated through its
// __ckd_calloc__) after the model is freed, which the leak checker of the
// sanitizer build would report at every exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__ckd_calloc__\n";
}
