// Leak-check suppressions for the window tests: the Mesa driver, LLVM (llvmpipe), fontconfig
// and D-Bus keep allocations until the process ends; the game's own code is still checked.
// The driver libraries are pinned (never unloaded) so that their leaks carry their names.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa\n"
         "leak:libEGL\n"
         "leak:libGLX_mesa\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libfontconfig\n"
         "leak:libdbus\n"
         "leak:libSDL2\n"
         "leak:libglapi\n";
}

namespace {
const bool pinned = [] {
  for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libEGL.so.1",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  return true;
}();
}  // namespace
