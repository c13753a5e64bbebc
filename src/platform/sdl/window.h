// The SDL2 window with its OpenGL context: OpenGL 3.3 core (OpenGL ES 3.0 where core is not
// offered), high-DPI aware, vertical sync off. Every frame is drawn into a framebuffer object
// of the drawable size and then copied to the window, so a screenshot can read it even where
// the window is single-buffered (the offscreen driver).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>
#include "platform/sdl/gl.h"

#include "platform/sdl/render_target.h"

namespace platform::sdl {

struct WindowOptions {
  int width = 720;  // window size in screen points
  int height = 1280;
  std::string title = "Saltline";
  bool hidden = false;       // no window on the desktop (screenshot runs)
  bool prefer_gles = false;  // ask for OpenGL ES 3.0 first (checks that shaders suit phones)
  // Fit the window into the screen's usable area instead (fit_window_size), when it is shown
  // on a screen: hidden windows and the offscreen driver keep width x height.
  bool fit_to_screen = false;
};

// There is no display to open a window on: SDL could not reach one and fell back to its
// offscreen driver without being asked for it (a stale DISPLAY).
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when SDL runs on its offscreen driver although SDL_VIDEODRIVER did not ask for it.
bool fell_back_to_offscreen(const char* current_driver, const char* requested_driver);

class Window {
 public:
  // Throws std::runtime_error saying what SDL or the driver refused, NoDisplayError when
  // there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  bool gles() const { return gles_; }
  std::string gl_description() const;

  // The drawable size in pixels (larger than the window size on high-DPI screens).
  glm::ivec2 drawable_size() const;
  glm::ivec2 window_size() const;

  // Binds the frame's framebuffer (resized to the drawable when needed).
  void begin_frame();
  GLuint frame_buffer() const { return frame_->framebuffer(); }
  // Copies the frame to the window and presents it.
  void present();
  // The frame's pixels, RGBA rows from the top.
  std::vector<unsigned char> read_frame(glm::ivec2& size) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = false;
  std::unique_ptr<RenderTarget> frame_ =
      std::make_unique<RenderTarget>(RenderTarget::Format{GL_LINEAR, /*depth_stencil=*/true});
};

}  // namespace platform::sdl
