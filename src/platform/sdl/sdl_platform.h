// The window backend as one frame system: it reads SDL's events into the engine's input at
// the start of a frame and draws the frame (cameras, UI, overlay) in the drawing step; it also
// owns the fonts, pictures and sound of the window. The UI is shown in the centred 9:16
// viewport of the window, with black bars on wider windows.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/geometry.h"
#include "platform/sdl/batch.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/textures.h"
#include "platform/sdl/ui_renderer.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

struct PlatformOptions {
  WindowOptions window;
  bool sound = true;  // open SDL2_mixer (a failure to open it leaves the game silent, with a warning)
};

// What a drawn frame holds, for checks of screenshots.
struct FrameCheck {
  glm::ivec2 size{0, 0};
  int distinct_colours = 0;   // up to a small cap
  double non_background = 0;  // share of pixels that differ from the most common colour
  bool blank() const { return distinct_colours <= 1; }
};
FrameCheck check_frame(const std::vector<unsigned char>& rgba, glm::ivec2 size);
// Writes RGBA rows (top first) as a PNG; throws std::runtime_error when it cannot.
void write_png(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, glm::ivec2 size);

class SdlPlatform : public engine::FrameSystem {
 public:
  SdlPlatform(const PlatformOptions& options, const engine::Resources& resources);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // A device for the engine's configuration (its screen is this window).
  std::unique_ptr<engine::Device> make_device(engine::Settings& settings) const;
  // Joins the engine's frame, ahead of the engine's UI event system if it has one.
  void attach(engine::Engine& engine);
  void detach();

  // Where the overlay's immediate labels come from each drawn frame.
  void set_overlay_source(std::function<std::vector<OverlayLabel>()> source) { overlay_ = std::move(source); }
  void set_han_script(Script script) { ui_.set_han_script(script); }

  // The UI screen: the drawable size and the centred 9:16 viewport.
  engine::ui::Screen screen() const;

  void save_screenshot(const std::filesystem::path& file);
  FrameCheck check_last_frame() const;

  Window& window() { return window_; }
  UiRenderer& ui() { return ui_; }
  FontLibrary& fonts() { return fonts_; }
  TextureCache& textures() { return textures_; }
  int text_pieces_last_frame() const { return ui_.text_pieces_drawn(); }
  // The drawn frame's steps (frame clear, cameras, UI, present), timed when switched on.
  PassTimer& pass_timer() { return timer_; }
  // Pixels the UI's triangles covered in the last frame, overlaps counted (its overdraw).
  double ui_pixels_last_frame() const { return batch_.pixels_covered(); }

  // FrameSystem.
  void on_input(engine::Input& input) override;
  void on_draw() override;

 private:
  Window window_;
  PassTimer timer_;
  FontLibrary fonts_;
  TextureCache textures_;
  TextCache text_;
  Batch batch_;
  UiRenderer ui_;
  SceneRenderer scene_;
  std::unique_ptr<MixerAudio> audio_;
  engine::Engine* engine_ = nullptr;
  std::function<std::vector<OverlayLabel>()> overlay_;
  glm::vec2 last_pointer_{0, 0};
  bool text_input_on_ = false;
  bool vsync_ = false;                         // the window is made with vertical sync off
  const engine::Scene* last_scene_ = nullptr;  // the screen drawn last frame
};

}  // namespace platform::sdl
