// Leak-check suppressions for the asset tests: fontconfig, pango and cairo keep their font
// caches until the process ends; the generator's own code is still checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libpango\n"
         "leak:libcairo\n"
         "leak:libglib\n"
         "leak:libharfbuzz\n";
}
