// The OpenGL entry points: through libepoxy on the desktop, OpenGL ES 3.0 (WebGL 2) in the
// browser build.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
