// render_bench: draws the title screen, a dense list (80 ranking rows in a scroll view, each
// a panel, a flag and three labels) and the fishing screen waiting for a bite for N frames each, and an empty
// frame (clear and present only) at the same size; prints the mean time per frame, the ratio to the empty
// frame, and the process's peak resident memory. The fishing screen is drawn at each of the
// sea's qualities, each with where its frame's time goes (each drawing step timed on its own),
// the UI's overdraw and the meshes' vertex count. Each screen is timed in rounds against an
// empty frame timed just before, wall time and CPU time (all threads), and the median of the
// rounds' ratios is printed, so that a machine whose load changes still gives fair ratios.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <CLI/CLI.hpp>

#include "engine/core/engine.h"
#include "engine/render/renderers.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/ui.h"
#include "platform/sdl/sdl_platform.h"
#include "sea/register.h"
#include "sea/sea_quality.h"

namespace {

using Clock = std::chrono::steady_clock;

// Places a child by its top left corner: the pivot is (0, 1), so a negative y in `pos` moves it
// down from the anchor. With both anchors at one point `size` is the size itself; with anchors
// spread apart it is added to the parent's. The scroll view's {10, -90} and {-20, -180} in a 720
// by 1280 parent thus give 700 by 1100, with margins of 10 at the sides and 90 above and below.
engine::Object& ui_object(engine::Object& parent, const std::string& name, glm::vec2 anchor_min,
                          glm::vec2 anchor_max, glm::vec2 pos, glm::vec2 size) {
  engine::Object& o = parent.add_child(name);
  auto& r = o.add_component<engine::ui::RectTransform>();
  r.set_anchors(anchor_min, anchor_max);
  r.set_pivot({0, 1});
  r.set_anchored_position(pos);
  r.set_size_delta(size);
  return o;
}

// The fixed y of -20 and height of 80 centre the label in a row 120 high, leaving 20 above and
// below; only the x position and the width vary from call to call.
engine::ui::Text& label(engine::Object& row, const std::string& name, float x, float w, std::string text,
                        int size) {
  auto& t = ui_object(row, name, {0, 1}, {0, 1}, {x, -20}, {w, 80}).add_component<engine::ui::Text>();
  t.set_text(std::move(text));
  t.set_font_size(size);
  t.set_alignment(engine::ui::Alignment::MiddleLeft);
  return t;
}

// A ranking-like list: rows of a panel, a flag, the place, a name and a score.
void build_dense_list(engine::Scene& scene) {
  engine::Object& canvas = scene.create("Canvas");
  canvas.add_component<engine::ui::Canvas>();
  auto& cr = canvas.add_component<engine::ui::RectTransform>();
  cr.set_anchors({0, 0}, {1, 1});
  cr.set_size_delta({0, 0});
  canvas.add_component<engine::ui::Image>().set_color({0.9f, 0.93f, 0.97f, 1});
  engine::Object& view = ui_object(canvas, "Scroll View", {0, 0}, {1, 1}, {10, -90}, {-20, -180});
  view.add_component<engine::ui::Image>().set_color({1, 1, 1, 1});
  engine::Object& content = ui_object(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // The grid places the rows, which is why each row below is created at {0, 0}. One column of 80
  // cells 120 high with gaps of 6 needs 80 * 120 + 79 * 6 = 10074 units, far more than the view
  // shows at once.
  auto& grid = content.add_component<engine::ui::GridLayout>();
  grid.configure(nlohmann::json::parse(
      R"({"cell_size":[700,120],"spacing":[0,6],"constraint":"fixed_column_count","constraint_count":1,"fit":"vertical"})"));
  view.add_component<engine::ui::ScrollRect>().configure(
      nlohmann::json::parse(R"({"content":"Content","horizontal":false})"));
  const char* flags[] = {"flag/KR", "flag/JP", "flag/US", "flag/CN", "flag/TW"};
  // Names in several scripts make the text drawing work with a mixed set of glyphs, not with one
  // small alphabet.
  const char* names[] = {"낚시왕", "釣り名人", "Big Catch", "钓鱼大师", "釣魚高手"};
  for (int i = 0; i < 80; ++i) {
    engine::Object& row = ui_object(content, "row" + std::to_string(i), {0, 1}, {0, 1}, {0, 0}, {700, 120});
    row.add_component<engine::ui::Image>().set_sprite("ui/panel");
    auto& flag =
        ui_object(row, "flag", {0, 1}, {0, 1}, {100, -30}, {90, 60}).add_component<engine::ui::Image>();
    flag.set_sprite(flags[i % 5]);
    label(row, "rank", 20, 80, std::to_string(i + 1), 36);
    // The row number makes every name a different string, so no two rows share the same text.
    label(row, "name", 210, 280, std::string(names[i % 5]) + " " + std::to_string(i), 30);
    // The scores differ in length as well as value: row 0 shows 123456 / 1, row 1 61728 and row 79
    // about 1543. The colour and size tags add markup to each score label.
    label(row, "score", 500, 190,
          "<color=#C04000>" + engine::ui::format_n0(123456.0 / (i + 1)) + "</color> <size=20>pts</size>", 30);
  }
}

// Puts each included file's object in place of its include entry, so that what the screens
// below strip from their objects is stripped from the included ones too.
void inline_includes(nlohmann::json& o, const engine::Resources& resources) {
  if (!o.contains("children")) return;
  for (auto& c : o["children"]) {
    if (c.is_object() && c.contains("include"))
      c = nlohmann::json::parse(resources.read_prefab(c["include"].get<std::string>()))["object"];
    inline_includes(c, resources);
  }
}

// The title scene as drawn once the player's account has arrived: only its cameras and
// widgets (the controllers, which would sign in, are left out), the logo and fade done, the
// title texts and the start button shown.
std::string title_widgets_only(const std::string& scene_json, const engine::Resources& resources) {
  std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& o) {
    if (o.contains("components")) {
      nlohmann::json kept = nlohmann::json::array();
      for (auto& c : o["components"])
        if (c.value("type", "") == "Camera") kept.push_back(c);
      o["components"] = kept;
    }
    for (const char* widget : {"button", "input_field", "dropdown", "scrollbar", "scroll_rect"})
      if (o.contains(widget))
        for (auto it = o[widget].begin(); it != o[widget].end();)
          it = it.key().starts_with("on_") ? o[widget].erase(it) : std::next(it);
    const std::string name = o.value("name", "");
    if (name == "logo" || name == "transaction" || name == "loading_string") o["shown"] = false;
    if (name == "gamelogo" || name == "start_btn") o["shown"] = true;
    if (name == "Title") o["text"]["text"] = "Saltline";
    if (name == "sub_title")
      o["text"]["text"] = "<color=#FFD040>Sea fishing</color> in <size=44>five</size> languages";
    if (name == "start_string") o["text"]["text"] = "Touch to start";
    if (o.contains("children"))
      for (auto& c : o["children"]) strip(c);
  };
  nlohmann::json j = nlohmann::json::parse(scene_json);
  for (auto& o : j["objects"]) {
    inline_includes(o, resources);
    strip(o);
  }
  return j.dump();
}

// The fishing screen as drawn while waiting for a bite: its cameras, meshes, the moving sea
// with its caustics pass, and the widgets (the controllers and physics are left out), with the
// HUD's texts, the ground's pictures and the old fisherman's tip filled in as the controller
// would, and the float and its line placed.
std::string fishing_widgets_only(const std::string& scene_json, const engine::Resources& resources) {
  const std::map<std::string, std::string> texts = {
      {"distance", "12.9 m"},
      {"speed", "2.4 m"},
      {"remain_distance", "+0.3 m"},
      {"base_bait", "5"},
      {"txt_bait", "Bait"},
      {"txt_setting", "Rig"},
      {"txt_wind", "Wind"},
      {"wind", "4 m/s"},
      {"txt_tide", "Tide"},
      {"tide", "2 kn"},
      {"tutorial_text", "See the depth number? That is your bait sinking toward the depth you set."}};
  const std::map<std::string, std::string> sprites = {{"sky", "sky/afternoon"},
                                                      {"horizon", "map/horizon_harbour_pier"},
                                                      {"land", "map/land_harbour_pier"},
                                                      {"sea_land", "map/sea_land_harbour_pier"}};
  std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& o) {
    if (o.contains("components")) {
      nlohmann::json kept = nlohmann::json::array();
      for (auto& c : o["components"]) {
        const std::string type = c.value("type", "");
        if (type == "Camera" || type == "MeshFilter" || type == "MeshRenderer" || type == "Ocean" ||
            type == "OceanCamera" || type == "CausticsImageEffect")
          kept.push_back(c);
      }
      o["components"] = kept;
    }
    for (const char* widget : {"button", "input_field", "dropdown", "scrollbar", "scroll_rect"})
      if (o.contains(widget))
        for (auto it = o[widget].begin(); it != o[widget].end();)
          it = it.key().starts_with("on_") ? o[widget].erase(it) : std::next(it);
    const std::string name = o.value("name", "");
    if (auto t = texts.find(name); t != texts.end() && o.contains("text")) o["text"]["text"] = t->second;
    if (auto p = sprites.find(name); p != sprites.end() && o.contains("image"))
      o["image"]["sprite"] = p->second;
    if (name == "transaction") o["shown"] = false;
    if (name == "grandpa_back") o["shown"] = true;
    if (name == "float_view") o["transform"] = {{"position", {360, 880, 0}}};
    if (name.starts_with("line_") && name.find_first_not_of("0123456789", 5) == std::string::npos) {
      // twelve pieces from the rod tip up to the float
      const int i = std::stoi(name.substr(5)) - 1;
      o["transform"] = {{"position", {366 - 0.5 * i, 376 + 42 * i, 0}},
                        {"rotation", {0, 0, 90.7}},
                        {"scale", {0.43, 1, 1}}};
    }
    if (o.contains("children"))
      for (auto& c : o["children"]) strip(c);
  };
  nlohmann::json j = nlohmann::json::parse(scene_json);
  for (auto& o : j["objects"]) {
    inline_includes(o, resources);
    strip(o);
  }
  return j.dump();
}

struct Result {
  double ms_per_frame;      // wall time
  double cpu_ms_per_frame;  // CPU time of every thread of the process (the driver's too)
  int text_pieces;
};

double cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Draws `frames` more frames with each drawing step timed (the driver finishes at every step,
// so their sum is a little over the frame time above) and prints the steps.
void print_steps(engine::Engine& engine, platform::sdl::SdlPlatform& window, int frames, double empty_ms) {
  platform::sdl::PassTimer& timer = window.pass_timer();
  timer.reset();
  timer.set_enabled(true);
  for (int i = 0; i < frames; ++i) engine.frame();
  timer.set_enabled(false);
  for (const auto& [name, total] : timer.totals_ms()) {
    const double ms = total / timer.frames();
    std::printf("  fishing step: %-38s %8.3f ms/frame  %6.2fx empty\n", name.c_str(), ms, ms / empty_ms);
  }
  const glm::ivec2 px = window.window().drawable_size();
  std::printf("  ui overdraw: %.2f screens of pixels\n",
              window.ui_pixels_last_frame() / (px.x * double(px.y)));
  std::size_t vertices = 0, triangles = 0;
  engine.scenes().visit([&](engine::Object& o) {
    auto* filter = o.get_component<engine::render::MeshFilter>();
    if (!o.shown() || !filter || !filter->mesh) return;
    vertices += filter->mesh->vertex_count();
    triangles += filter->mesh->indices().size() / 3;
  });
  std::printf("  meshes: %zu vertices, %zu triangles\n", vertices, triangles);
}

Result time_frames(engine::Engine& engine, platform::sdl::SdlPlatform& window, int frames) {
  for (int i = 0; i < 10; ++i) engine.frame();  // warm the caches
  glFinish();
  const double cpu0 = cpu_ms();
  const auto t0 = Clock::now();
  for (int i = 0; i < frames; ++i) {
    engine.frame();
    glFinish();
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
  return {ms, (cpu_ms() - cpu0) / frames, window.text_pieces_last_frame()};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"render_bench: time per frame of the title and a dense list screen against an empty frame"};
  int frames = 300;
  int width = 720, height = 1280;
  app.add_option("--frames", frames, "frames timed per screen")->check(CLI::PositiveNumber);
  int rounds = 5;
  app.add_option("--rounds", rounds,
                 "rounds each screen's frames are split into, each against an empty frame")
      ->check(CLI::Range(1, 50));
  app.add_option("--width", width, "window width in pixels");
  app.add_option("--height", height, "window height in pixels");
  std::string shots;
  app.add_option("--screenshots", shots, "write the last frame of each screen as a PNG into this folder");
  CLI11_PARSE(app, argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  platform::sdl::PlatformOptions options;
  options.window = {width, height, "render_bench", true};
  options.sound = false;
  engine::Engine engine;
  engine::ComponentRegistry& registry = engine.services().get<engine::ComponentRegistry>();
  engine::ui::register_components(registry);
  engine::render::register_components(registry);
  game::sea::register_components(registry);
  engine::ui::EventSystem events(engine);
  platform::sdl::SdlPlatform window(options, engine.resources());
  window.attach(engine);
  std::printf("render_bench: %dx%d, %s, %d frames per screen\n", width, height,
              window.window().gl_description().c_str(), frames);

  const std::string title_json =
      title_widgets_only(engine.resources().read_scene("Start_scene"), engine.resources());
  const std::string fishing_json =
      fishing_widgets_only(engine.resources().read_scene("Main_scene"), engine.resources());
  const auto fishing = [&](engine::Scene& s) {
    engine::scenefile::build_scene(engine, s, fishing_json, "Main_scene");
  };
  struct Screen {
    const char* name;
    std::function<void(engine::Scene&)> build;
    std::optional<game::SeaQuality> sea;
  };
  const Screen screens[] = {
      {"empty frame (clear + present)", [](engine::Scene&) {}, std::nullopt},
      {"title (Start_scene, ready)",
       [&](engine::Scene& s) { engine::scenefile::build_scene(engine, s, title_json, "Start_scene"); },
       std::nullopt},
      {"dense list (80 rows)", build_dense_list, std::nullopt},
      {"fishing, High (Main_scene, waiting)", fishing, game::SeaQuality::High},
      {"fishing, Medium (Main_scene, waiting)", fishing, game::SeaQuality::Medium},
      {"fishing, Low (Main_scene, waiting)", fishing, game::SeaQuality::Low},
  };
  // The machine may be shared: each screen is timed in rounds, each round against an empty
  // frame timed just before it, and the ratio quoted is the median of the rounds' ratios.
  const int block = std::max(10, frames / rounds);
  int loads = 0;
  const auto load = [&](const Screen& screen) {
    engine.scenes().set_builder(screen.build);
    engine.scenes().load(std::string("bench") + std::to_string(loads++));
    if (screen.sea) {
      engine.frame();  // the scene starts
      game::sea::apply_sea_quality(engine, *screen.sea);
    }
  };
  std::vector<double> all_empty_ms, all_empty_cpu;
  const auto time_empty = [&] {
    load(screens[0]);
    const Result r = time_frames(engine, window, block);
    all_empty_ms.push_back(r.ms_per_frame);
    all_empty_cpu.push_back(r.cpu_ms_per_frame);
    return r;
  };
  for (int i = 0; i < rounds; ++i) time_empty();
  const double empty_ms = median(all_empty_ms), empty_cpu = median(all_empty_cpu);
  std::printf("%-38s %8.3f ms/frame  %6.2fx empty  cpu %7.3f ms/frame  %6.2fx empty     0 text pieces\n",
              screens[0].name, empty_ms, 1.0, empty_cpu, 1.0);
  for (std::size_t k = 1; k < std::size(screens); ++k) {
    const Screen& screen = screens[k];
    std::vector<double> ms, cpu, ratio, cpu_ratio;
    Result r{};
    for (int i = 0; i < rounds; ++i) {
      const Result empty = time_empty();
      load(screen);
      r = time_frames(engine, window, block);
      ms.push_back(r.ms_per_frame);
      cpu.push_back(r.cpu_ms_per_frame);
      ratio.push_back(r.ms_per_frame / empty.ms_per_frame);
      cpu_ratio.push_back(r.cpu_ms_per_frame / empty.cpu_ms_per_frame);
    }
    std::printf("%-38s %8.3f ms/frame  %6.2fx empty  cpu %7.3f ms/frame  %6.2fx empty  %4d text pieces\n",
                screen.name, median(ms), median(ratio), median(cpu), median(cpu_ratio), r.text_pieces);
    if (screen.sea) print_steps(engine, window, std::max(10, frames / 3), empty_ms);
    if (!shots.empty())
      window.save_screenshot(std::filesystem::path(shots) / ("screen" + std::to_string(k) + ".png"));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  window.detach();
  return 0;
}
