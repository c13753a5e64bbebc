// Window, context and the frame's framebuffer.
#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/sdl/window_fit.h"

namespace platform::sdl {

namespace {
// Opens the window, gets an OpenGL context for it and runs the frame cycle. The constructor starts
// video, sizes and creates the window, then tries for a context; when a step fails it undoes the
// earlier ones before throwing. A frame is begin_frame, the drawing, then present. All drawing
// goes to frame_, whose size also governs the copy in present and the pixels from read_frame.
SDL_GLContext try_context(SDL_Window* w, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  // SDL keeps these attributes globally, so a second attempt must set them all again: minor 3 asks
  // for core 3.3, minor 0 for ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(w);
}

// The driver name is tested for null first because a string_view cannot be made from a null
// pointer; a null name counts as a screen.
bool on_a_screen(const WindowOptions& options) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return options.fit_to_screen && !options.hidden && !(driver && std::string_view(driver) == "offscreen");
}

// The primary display's usable area, {0, 0} when SDL cannot tell.
glm::ivec2 usable_area() {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {0, 0};
  return {r.w, r.h};
}

// Once the window exists its frame is known (where the system tells it): shrinks the window
// again if the frame pushes it past the usable area.
void refit_with_frame(SDL_Window* window, glm::ivec2 usable) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
  // With 1920 x 1040 usable, the first fit gives 585 x 1040; a frame of 2 x 40 leaves 1918 x 1000,
  // so 62 steps give 558 x 992.
  const glm::ivec2 size = fit_window_size(usable, {left + right, top + bottom});
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (size.x >= w && size.y >= h) return;
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
}  // namespace

// Null names count as empty: "offscreen" with nothing requested is a fallback, "offscreen" on
// request is not.
bool fell_back_to_offscreen(const char* current_driver, const char* requested_driver) {
  const std::string_view current = current_driver ? current_driver : "";
  const std::string_view requested = requested_driver ? requested_driver : "";
  return current == "offscreen" && requested != "offscreen";
}

Window::Window(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError() +
                             " (without a display, set SDL_VIDEODRIVER=offscreen)");
  if (fell_back_to_offscreen(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
    // A constructor that throws never reaches the destructor, so each failure path releases what
    // was already acquired.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("no display could be reached (SDL fell back to drawing offscreen)");
  }
  // SDL picks the window's pixel format from these, so they must be set before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  const bool fit = on_a_screen(options);
  const glm::ivec2 usable = fit ? usable_area() : glm::ivec2(0);
  const glm::ivec2 size = fit ? fit_window_size(usable) : glm::ivec2(options.width, options.height);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (!window_) {
    // The message is copied before the cleanup, whose own SDL calls could replace it.
    const std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + err);
  }
  // The minimum never exceeds the chosen size: a 54 x 96 window gets 54 x 96, not 90 x 160.
  SDL_SetWindowMinimumSize(window_, std::min(90, size.x), std::min(160, size.y));
  if (fit) refit_with_frame(window_, usable);
  gles_ = options.prefer_gles;
  context_ = try_context(window_, gles_);
  // One retry with the other profile; gles_ ends up naming the kind of context actually obtained.
  if (!context_) {
    gles_ = !gles_;
    context_ = try_context(window_, gles_);
  }
  if (!context_) {
    const std::string err = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot get an OpenGL 3.3 core or OpenGL ES 3.0 context: " + err +
                             " (the \"dummy\" video driver has no OpenGL; use \"offscreen\" or a display)");
  }
  SDL_GL_SetSwapInterval(0);  // the engine clock caps the frame rate
}

Window::~Window() {
  // Left to itself, this member would be destroyed after the body below, when its context is
  // already gone.
  frame_.reset();  // while the context lives
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::gl_description() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(v ? v : "?") + " on " + (r ? r : "?");
}

glm::ivec2 Window::drawable_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // At least 1 x 1, so that the framebuffer is never asked for a zero size.
  return {std::max(w, 1), std::max(h, 1)};
}

glm::ivec2 Window::window_size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

void Window::begin_frame() {
  const glm::ivec2 size = drawable_size();
  frame_->bind(size);
  glViewport(0, 0, size.x, size.y);
}

void Window::present() {
  // Taken from the frame, not the window, so the copy stays one to one even if the window was
  // resized since begin_frame.
  const glm::ivec2 size = frame_->size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Makes the frame current again, so later drawing does not land in the window's own buffer.
  glBindFramebuffer(GL_FRAMEBUFFER, frame_->framebuffer());
  SDL_GL_SwapWindow(window_);
}

std::vector<unsigned char> Window::read_frame(glm::ivec2& size) const {
  size = frame_->size();
  std::vector<unsigned char> rows(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  // Without row padding the stride is exactly width x 4, whatever alignment was set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL rows run from the bottom; flip to top-first.
  const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
  // Swaps rows from both ends towards the middle: of 5 rows, 0 and 4 then 1 and 3 change places,
  // and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(rows.begin() + static_cast<long>(y * stride),
                     rows.begin() + static_cast<long>((y + 1) * stride),
                     rows.begin() + static_cast<long>((size.y - 1 - y) * stride));
  return rows;
}

}  // namespace platform::sdl
