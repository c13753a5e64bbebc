// shop_scroll_bench: opens the shop (Shop_scene from its scene file, the real tables and
// strings) on its longest list, the hooks, and scrolls it up and down by a few rows every
// frame for N frames; then the same with the list grown to hundreds of rows from the same row
// template; and an empty frame (clear and present only). Prints the mean time per frame and
// the ratio to the empty frame. The grown list should cost about what the short one costs,
// since rows out of view are left out of drawing.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/engine.h"
#include "engine/render/renderers.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/ui.h"
#include "lobby/register.h"
#include "platform/sdl/sdl_platform.h"
#include "scenekit/register.h"
#include "scenekit/rows.h"
#include "shop/register.h"
#include "shop/show_item.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kHookMenu = 3;
constexpr float kScrollAmplitudeUnits = 300;  // canvas units up and down

struct Timing {
  double ms_per_frame = 0;
  int text_pieces = 0;
  int rows = 0;
};

// A new player's account: the starter rod and the free parts.
void new_player() {
  auto& v = game::variables;
  v.lang_type = 10;
  v.my_coin = 3000;
  v.owned_rod = game::repeated_text(v.rodlist.size(), "0");
  v.owned_rod[0] = "1";
  v.owned_rod_lv = game::repeated_text(v.rodlist.size(), "1");
  v.owned_float = game::repeated_text(v.floatlist.size(), "0");
  v.owned_weight = game::repeated_text(v.weightlist.size(), "0");
  v.owned_hook = game::repeated_text(v.hooklist.size(), "0");
  v.owned_etc = {"3", "10"};
}

Timing scroll_frames(engine::Engine& engine, platform::sdl::SdlPlatform& window, int frames) {
  engine::Object* content = engine.scenes().find_path("Canvas/Scroll View/Viewport/Content");
  engine::Object* view = engine.scenes().find_path("Canvas/Scroll View");
  auto* scroll = view ? view->get_component<engine::ui::ScrollRect>() : nullptr;
  for (int i = 0; i < 10; ++i) engine.frame();  // warm the caches
  glFinish();
  const auto t0 = Clock::now();
  for (int i = 0; i < frames; ++i) {
    if (scroll) scroll->drag_by({0, kScrollAmplitudeUnits * std::sin(i * 0.2f) * 0.2f});
    engine.frame();
    glFinish();
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
  return {ms, window.text_pieces_last_frame(), content ? static_cast<int>(content->children().size()) : 0};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"shop_scroll_bench: the shop's longest list scrolled, against an empty frame"};
  int frames = 300;
  int grown_rows = 480;
  app.add_option("--frames", frames, "frames timed per case")->check(CLI::PositiveNumber);
  app.add_option("--rows", grown_rows, "rows of the grown list")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  platform::sdl::PlatformOptions options;
  options.window = {720, 1280, "shop_scroll_bench", true};
  options.sound = false;
  engine::Engine engine;
  auto& registry = engine.services().get<engine::ComponentRegistry>();
  engine::ui::register_components(registry);
  engine::render::register_components(registry);
  game::scenekit::register_components(registry);
  game::lobby::register_components(registry);
  game::shop::register_components(registry);
  engine::ui::EventSystem events(engine);
  platform::sdl::SdlPlatform window(options, engine.resources());
  window.attach(engine);
  game::load_all_tables_but_strings(engine.resources());
  new_player();
  game::Parse_stringlist(engine.resources());
  std::printf("shop_scroll_bench: 720x1280, %s, %d frames per case\n",
              window.window().gl_description().c_str(), frames);

  engine.scenes().set_builder([](engine::Scene&) {});
  engine.scenes().load("empty");
  const Timing empty = scroll_frames(engine, window, frames);
  std::printf("%-34s %8.3f ms/frame  %6.2fx empty\n", "empty frame (clear + present)", empty.ms_per_frame,
              1.0);

  engine::scenefile::install(engine);
  engine.scenes().load("Shop_scene");
  engine.frame();
  auto* shop = engine.scenes()
                   .find_path("Canvas/Scroll View/Viewport/Content")
                   ->get_component<game::shop::show_item>();
  shop->select_menu(kHookMenu);
  const Timing hooks = scroll_frames(engine, window, frames);
  std::printf("%-34s %8.3f ms/frame  %6.2fx empty  %4d rows  %3d text pieces\n", "shop, hooks, scrolling",
              hooks.ms_per_frame, hooks.ms_per_frame / empty.ms_per_frame, hooks.rows, hooks.text_pieces);

  engine::Object* content = engine.scenes().find_path("Canvas/Scroll View/Viewport/Content");
  for (int i = hooks.rows; i < grown_rows; ++i) {
    engine::Object* row = game::scenekit::add_row(engine, shop->item_count, content);
    row->set_name("d:" + std::to_string(1 + i % 12));
  }
  const Timing grown = scroll_frames(engine, window, frames);
  std::printf("%-34s %8.3f ms/frame  %6.2fx empty  %4d rows  %3d text pieces  (%.2fx the short list)\n",
              "shop, grown list, scrolling", grown.ms_per_frame, grown.ms_per_frame / empty.ms_per_frame,
              grown.rows, grown.text_pieces, grown.ms_per_frame / hooks.ms_per_frame);
  window.detach();
  return 0;
}
