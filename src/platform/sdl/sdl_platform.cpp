// The window backend's frame: events in, frame out, screenshots.
#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <SDL2/SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace platform::sdl {

namespace {
// Runs the window's side of each engine frame: on_input drains SDL's queue into the engine's
// input, and on_draw paints cameras, then UI, then overlay, and presents the result. attach must
// come first for an engine to be served; without one, events are still drained and a black frame
// with any overlay is still shown. The frame check and the PNG writer work on pixels read back
// from the window.
GlProgram ui_program(const engine::Resources& resources, bool gles) {
  return GlProgram(read_shader(resources, "ui.vert"), read_shader(resources, "ui.frag"), gles, "ui");
}
}  // namespace

SdlPlatform::SdlPlatform(const PlatformOptions& options, const engine::Resources& resources)
    : window_(options.window),
      textures_(resources),
      text_(fonts_),
      batch_(ui_program(resources, window_.gles())),
      ui_(batch_, textures_, text_),
      scene_(resources, textures_, window_.gles()) {
  scene_.set_timer(&timer_);
#ifdef __GLIBC__
  // Pictures are decoded on threads of their own (TextureCache::load_all), and glibc would keep
  // a thread's freed buffers (MiBs a picture) in its arena, raising its threshold for mapping
  // them apart as it goes: a fixed threshold gives every large buffer back when it is freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  SDL_StopTextInput();  // SDL starts with text entry on; it is wanted only while a field is edited
  if (options.sound) {
    try {
      audio_ = std::make_unique<MixerAudio>(resources);
    } catch (const std::exception& e) {
      engine::Log::warn(std::string("playing without sound: ") + e.what());
    }
  }
}

SdlPlatform::~SdlPlatform() {
  // The engine holds a plain pointer to audio_, so it has to be detached before the audio is
  // destroyed.
  detach();
  audio_.reset();
}

std::unique_ptr<engine::Device> SdlPlatform::make_device(engine::Settings& settings) const {
  // The device keeps a reference to window_, so it must not outlive this platform.
  return std::make_unique<SdlDevice>(settings, window_);
}

void SdlPlatform::attach(engine::Engine& engine) {
  // Leaves any earlier engine first, so attaching twice does not register this system twice.
  detach();
  engine_ = &engine;
  // The window's events must reach the input before the UI event system reads it.
  engine::ui::EventSystem* events = engine::ui::EventSystem::of(engine);
  // Taking the event system out and adding it again after this one puts it behind in the frame
  // order.
  if (events) engine.remove_system(*events);
  engine.add_system(*this);
  if (events) engine.add_system(*events);
  if (audio_) engine::audio::set_backend(engine, audio_.get());
  engine.clock().set_vsync(false);
}

void SdlPlatform::detach() {
  if (!engine_) return;
  engine_->remove_system(*this);
  if (audio_ && &engine::audio::backend(*engine_) == audio_.get())
    engine::audio::set_backend(*engine_, nullptr);
  engine_ = nullptr;
}

engine::ui::Screen SdlPlatform::screen() const {
  const glm::ivec2 px = window_.drawable_size();
  // On whole pixels, as the cameras draw, so no seam opens between the UI and a camera.
  const glm::ivec4 vp =
      engine::render::viewport_pixels(engine::render::fit_portrait_viewport(px.x, px.y), px.x, px.y);
  const glm::vec2 size(px);
  engine::ui::Screen s;
  s.window_px = size;
  s.viewport = {static_cast<float>(vp.x) / size.x, static_cast<float>(vp.y) / size.y,
                static_cast<float>(vp.z) / size.x, static_cast<float>(vp.w) / size.y};
  return s;
}

void SdlPlatform::on_input(engine::Input& input) {
  const glm::vec2 scale = glm::vec2(window_.drawable_size()) / glm::vec2(window_.window_size());
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (translate_event(e, input, scale, last_pointer_) && engine_) engine_->device().quit();
  if (!engine_) return;
  if (auto* events = engine::ui::EventSystem::of(*engine_)) {
    events->set_screen(screen());
    // Typed text is wanted only while an input field is being edited.
    engine::Object* sel = events->selected();
    const auto* field = sel ? sel->get_component<engine::ui::InputField>() : nullptr;
    const bool want = field && field->editing();
    if (want != text_input_on_) {
      if (want)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
      text_input_on_ = want;
    }
  }
}

void SdlPlatform::on_draw() {
  // The game turns vertical sync off (the clock caps the rate); follow the clock if it changes.
  if (engine_ && engine_->clock().vsync() != vsync_) {
    vsync_ = engine_->clock().vsync();
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
  }
  timer_.begin();
  window_.begin_frame();
  const glm::ivec2 px = window_.drawable_size();
  if (engine_) {
    scene_.draw(engine_->scenes(), px);  // clears the frame too
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  ui_.set_scene_in_bars(engine_ && scene_.filled_bars());
  batch_.begin(px);
  if (engine_) ui_.draw(engine_->scenes(), screen(), engine_->clock().time_since_start());
  if (overlay_) ui_.draw_overlay(overlay_());
  timer_.mark("ui");
  window_.present();
  const engine::Scene* shown = engine_ ? engine_->scenes().active() : nullptr;
  if (shown != last_scene_) {
    // A new screen's first frame: what the screen before drew and this one did not, and the
    // sounds no channel plays, are let go now rather than 300 frames on, and the heap's freed
    // pages go back to the system.
    last_scene_ = shown;
    textures_.forget_unused_this_frame();
    text_.forget_unused_this_frame();
    if (audio_) audio_->forget_idle_clips();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }
  text_.end_frame();
  textures_.end_frame();
  timer_.mark("present");
}

void SdlPlatform::save_screenshot(const std::filesystem::path& file) {
  glm::ivec2 size;
  const std::vector<unsigned char> rgba = window_.read_frame(size);
  write_png(file, rgba, size);
}

FrameCheck SdlPlatform::check_last_frame() const {
  glm::ivec2 size;
  const std::vector<unsigned char> rgba = window_.read_frame(size);
  return check_frame(rgba, size);
}

FrameCheck check_frame(const std::vector<unsigned char>& rgba, glm::ivec2 size) {
  constexpr int kColourCap = 4096;
  FrameCheck c;
  c.size = size;
  std::map<std::uint32_t, long> counts;
  const std::size_t n = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  for (std::size_t i = 0; i < n && i * 4 + 3 < rgba.size(); ++i) {
    const std::uint32_t v = static_cast<std::uint32_t>(rgba[i * 4]) |
                            (static_cast<std::uint32_t>(rgba[i * 4 + 1]) << 8) |
                            (static_cast<std::uint32_t>(rgba[i * 4 + 2]) << 16);
    if (counts.size() < kColourCap || counts.contains(v)) ++counts[v];
  }
  c.distinct_colours = static_cast<int>(counts.size());
  long top = 0;
  for (const auto& [v, k] : counts) top = std::max(top, k);
  c.non_background = n ? 1.0 - static_cast<double>(top) / static_cast<double>(n) : 0.0;
  return c;
}

void write_png(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, glm::ivec2 size) {
  std::vector<unsigned char> copy = rgba;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) throw std::runtime_error(std::string("cannot make a picture of the frame: ") + SDL_GetError());
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const int rc = IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace platform::sdl
