// Frames drawn without a display: what is drawn where agrees with what the pointer hits,
// pressed looks, scroll-view clipping, fill modes, warped pictures, the 9:16 letterbox, and
// text ink.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "platform/sdl/sdl_platform.h"
#include "test_pictures.h"

namespace {

using namespace engine::ui;
using platform::sdl::SdlPlatform;

// An object with a rectangle at (x, y, w, h) canvas units from its parent's bottom-left.
engine::Object& ui_object(engine::Object& parent, const std::string& name, float x, float y, float w,
                          float h) {
  // Both anchors and the pivot sit at the bottom-left, so the anchored position is the rectangle's
  // own corner and the size delta its full size. (100, 100, 200, 100) covers x 100..300 and y
  // 100..200 of the parent.
  engine::Object& o = parent.add_child(name);
  auto& r = o.add_component<RectTransform>();
  r.set_anchors({0, 0}, {0, 0});
  r.set_pivot({0, 0});
  r.set_anchored_position({x, y});
  r.set_size_delta({w, h});
  return o;
}

// Returns the new component so that a caller can go on to set its sprite or fill.
Image& image(engine::Object& o, glm::vec4 color) {
  auto& i = o.add_component<Image>();
  i.set_color(color);
  return i;
}

// Shared set-up for the frame tests. open() builds the engine, the event system, the window and a
// white canvas; a test adds objects to the canvas, calls draw(), and reads colours with at() or
// at_canvas(). Those read the pixels copied by the last draw(), so a change to the scene shows up
// after another draw(). The input helpers only queue SDL events, which the next frame handles.
struct FrameTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<EventSystem> events;
  std::unique_ptr<SdlPlatform> window;
  engine::Object* canvas = nullptr;
  std::vector<unsigned char> pixels;
  glm::ivec2 size{0, 0};

  // Opens a hidden window; `extra_root` adds a folder of test pictures to the resources.
  void open(int w, int h, const std::filesystem::path& extra_root = {}, bool gles = false) {
    // An SDL driver already chosen in the environment is kept: the last argument 0 means do not
    // overwrite.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::PlatformOptions o;
    o.window = {w, h, "test", true, gles};
    o.sound = false;
    engine::EngineConfig config;
    if (!extra_root.empty()) {
      // Appended to the defaults, not replacing them, so the program's own shaders and fonts stay
      // reachable.
      auto roots = config.resources.roots();
      roots.push_back(extra_root);
      config.resources = engine::Resources(roots);
    }
    // The engine comes first: the event system takes a reference to it, and the window uses its
    // resources.
    engine = std::make_unique<engine::Engine>(std::move(config));
    events = std::make_unique<EventSystem>(*engine);
    window = std::make_unique<SdlPlatform>(o, engine->resources());
    window->attach(*engine);
    // Runs inside load() below and sets canvas, so a test can use canvas once open() has returned.
    // The white image covers the canvas and serves as the background the colour checks count on.
    engine->scenes().set_builder([this](engine::Scene& s) {
      canvas = &s.create("Canvas");
      canvas->add_component<Canvas>();
      canvas->add_component<RectTransform>();
      image(*canvas, {1, 1, 1, 1});
    });
    engine->scenes().load("S");
  }
  // Undoes open() in reverse: the window and the event system were built on the engine, so the
  // engine goes last. The null check covers a test that ended before the window existed.
  void TearDown() override {
    if (window) window->detach();
    window.reset();
    events.reset();
    engine.reset();
  }
  // Runs one frame, which also handles the queued input, then copies the picture out for at().
  void draw() {
    engine->frame();
    pixels = window->window().read_frame(size);
  }
  // The pixel at canvas point (x, y) and the window pixel it is at.
  glm::vec2 px_of(float x, float y) const {
    // Canvas units count up from the bottom-left, window pixels down from the top-left. In a 360 x
    // 640 window the 720 x 1280 canvas is halved, so canvas (150, 150) is window pixel (75, 565).
    return canvas_to_window({x, y}, window->screen(), canvas->get_component<Canvas>()->size());
  }
  glm::ivec3 at(glm::vec2 p) const {
    // Fractions are dropped, giving the pixel that contains the point. The point must lie inside
    // the frame, as it becomes an index into pixels.
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  glm::ivec3 at_canvas(float x, float y) const { return at(px_of(x, y)); }
  // Draws a label in each of the five languages and checks that all left ink.
  void draw_texts_and_check();
  // Press and release are queued together and handled by the same frame. Tests that look at the
  // held state send the two events themselves, with a draw() between.
  void click(glm::vec2 p) {
    click_event(SDL_MOUSEBUTTONDOWN, p);
    click_event(SDL_MOUSEBUTTONUP, p);
    draw();
  }
  void key(SDL_Keycode k) {
    // The braces zero the whole event, so fields not set here, such as the key modifiers, read as
    // none.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  void type_text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed buffer; a longer text is cut to fit it.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  // Takes window pixels, not canvas units: pass canvas points through px_of first. The event waits
  // in SDL's queue until the next draw().
  void click_event(Uint32 type, glm::vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
  }
};

constexpr glm::ivec3 kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0},
    kBlack{0, 0, 0};

TEST_F(FrameTest, WhatIsDrawnWhereIsWhatThePointerHitsAndPressesLookPressed) {
  open(360, 640);
  engine::Object& button = ui_object(*canvas, "button", 100, 100, 200, 100);
  image(button, {1, 0, 0, 1});
  auto& b = button.add_component<Button>();
  // Overlaps the button in x 250..300, y 150..200. The point (275, 175) lies in both rectangles,
  // (275, 120) in the button alone.
  engine::Object& cover = ui_object(*canvas, "cover", 250, 150, 100, 100);
  image(cover, {0, 0, 1, 1});
  draw();
  struct Case {
    glm::vec2 canvas_point;
    glm::ivec3 colour;
    engine::Object* hit;
  };
  const Case cases[] = {
      {{150, 150}, kRed, &button},
      {{275, 175}, kBlue, &cover},  // the later sibling is on top in both
      {{275, 120}, kRed, &button},
      {{50, 50}, kWhite, canvas},
  };
  // The same window pixel is used for the colour and for the hit, so drawing and pointer handling
  // cannot drift apart unnoticed.
  for (const auto& c : cases) {
    const glm::vec2 p = px_of(c.canvas_point.x, c.canvas_point.y);
    EXPECT_EQ(at(p), c.colour) << c.canvas_point.x << "," << c.canvas_point.y;
    EXPECT_EQ(events->object_at(p), c.hit) << c.canvas_point.x << "," << c.canvas_point.y;
  }
  // Press: the button darkens while held, returns when released, and reports a click.
  int clicks = 0;
  // A component with an exposed method "hit", which a binding can call by name. It counts into the
  // test's own variable.
  struct Counter : engine::Component {
    int* n;
    explicit Counter(int* c) : n(c) {
      expose("hit", [this] { ++*n; });
    }
    std::string_view type_name() const override { return "counter"; }
  };
  auto& counter = button.add_component<Counter>(&clicks);
  b.on_click().push_back(Binding::to(counter, "hit"));
  // Press and release go in separate frames here, so that the held look is drawn and can be read.
  click_event(SDL_MOUSEBUTTONDOWN, px_of(150, 150));
  draw();
  // The pressed tint multiplies the image's colour: 199 / 255 is about 0.78, and green and blue
  // stay 0.
  EXPECT_EQ(at_canvas(150, 150), glm::ivec3(199, 0, 0)) << "pressed look";
  click_event(SDL_MOUSEBUTTONUP, px_of(150, 150));
  draw();
  EXPECT_EQ(at_canvas(150, 150), kRed);
  EXPECT_EQ(clicks, 1);
  b.set_interactable(false);
  draw();
  const glm::ivec3 disabled = at_canvas(150, 150);
  EXPECT_LT(disabled.r, 255);
  EXPECT_GT(disabled.g, 0) << "disabled is half transparent over white";
}

TEST_F(FrameTest, ScrollViewsClipTheirContentForDrawingAndThePointer) {
  open(360, 640);
  engine::Object& view = ui_object(*canvas, "Scroll View", 100, 400, 300, 200);
  // Runs from canvas y 100 to 700 while the view shows 400..600, so content exists both below and
  // above the visible part.
  engine::Object& content = ui_object(view, "Content", 0, -300, 300, 600);
  image(content, {0, 1, 0, 1});
  auto& sr = view.add_component<ScrollRect>();
  // Names the child to scroll; with horizontal off, only vertical movement is possible.
  sr.configure(nlohmann::json::parse(R"({"content": "Content", "horizontal": false})"));
  draw();
  EXPECT_EQ(at_canvas(250, 500), kGreen);
  EXPECT_EQ(at_canvas(250, 350), kWhite) << "content below the viewport is clipped";
  EXPECT_NE(events->object_at(px_of(250, 350)), &content) << "and cannot be hit there";
  EXPECT_EQ(at_canvas(250, 610), kWhite);

  // Dragging the list down brings its red top row into view, still clipped to the viewport.
  image(ui_object(content, "top_row", 0, 500, 300, 100), {1, 0, 0, 1});
  draw();
  // The red row lies at canvas y 600..700, just above the view, so green still fills the view's
  // top.
  EXPECT_EQ(at_canvas(250, 590), kGreen);
  click_event(SDL_MOUSEBUTTONDOWN, px_of(250, 500));
  // Five moves of 30 units make 150, more than the 100 that bring the content's top to the view's
  // top, so the clamp is reached as well. Each move gets its own frame.
  for (int step = 1; step <= 5; ++step) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    const glm::vec2 p = px_of(250, 500 - 30.0f * step);
    e.motion.x = static_cast<int>(p.x);
    e.motion.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
    draw();
  }
  click_event(SDL_MOUSEBUTTONUP, px_of(250, 350));
  draw();
  EXPECT_EQ(at_canvas(250, 590), kRed) << "the content followed the drag";
  EXPECT_EQ(at_canvas(250, 610), kWhite) << "and is clamped: its top stops at the viewport's";
}

using test_pictures::write_picture;
using test_pictures::write_picture_rgba;

TEST_F(FrameTest, TurnedOrNegativelyScaledImagesAreMirrored) {
  // A picture red on the left, blue on the right.
  const auto dir = std::filesystem::temp_directory_path() / ("saltline_mirror_" + std::to_string(::getpid()));
  write_picture(dir / "test" / "lr.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
  open(360, 640, dir);
  struct Case {
    float yaw_deg, scale_x;
    glm::ivec3 left;
  };
  const Case cases[] = {{0, 1, kRed}, {180, 1, kBlue}, {0, -1, kBlue}, {180, -1, kRed}};
  auto& o = ui_object(*canvas, "bird", 360, 650, 320, 100);  // spans x 200..520 about its centre
  o.get_component<RectTransform>()->set_pivot({0.5f, 0.5f});
  image(o, {1, 1, 1, 1}).set_sprite("test/lr");
  for (const auto& c : cases) {
    o.transform().set_local_euler_angles({0, c.yaw_deg, 0});
    o.transform().set_local_scale({c.scale_x, 1, 1});
    draw();
    EXPECT_EQ(at_canvas(230, 650), c.left) << "yaw " << c.yaw_deg << ", scale " << c.scale_x;
  }
  // A picture inked only in its right quarter is drawn over its ink alone, which a mirrored
  // picture shows at its left; the rest lets the white canvas through.
  write_picture_rgba(dir / "test" / "right.png", 8, 2,
                     [](int x, int) { return x >= 6 ? glm::ivec4(kBlue, 255) : glm::ivec4(kRed, 0); });
  o.get_component<Image>()->set_sprite("test/right");
  for (const auto& c : cases) {
    o.transform().set_local_euler_angles({0, c.yaw_deg, 0});
    o.transform().set_local_scale({c.scale_x, 1, 1});
    draw();
    const bool left = c.left == kBlue;  // mirrored
    const std::string at = "yaw " + std::to_string(c.yaw_deg) + ", scale " + std::to_string(c.scale_x);
    EXPECT_EQ(at_canvas(230, 650), left ? kBlue : kWhite) << at;
    EXPECT_EQ(at_canvas(490, 650), left ? kWhite : kBlue) << at;
    EXPECT_EQ(at_canvas(360, 650), kWhite) << at;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, PicturesWithABorderStretchOnlyTheirMiddle) {
  // 40 x 40 pictures: a red edge 10 pixels wide around a blue middle; one with a border file.
  const auto dir = std::filesystem::temp_directory_path() / ("saltline_slice_" + std::to_string(::getpid()));
  auto framed = [](int x, int y) { return x < 10 || y < 10 || x >= 30 || y >= 30 ? kRed : kBlue; };
  write_picture(dir / "test" / "sliced.png", 40, 40, framed);
  // The border file stands next to the picture under the same name and gives the width of the edge
  // kept on each side.
  std::ofstream(dir / "test" / "sliced.border") << "10 10 10 10\n";
  write_picture(dir / "test" / "plain.png", 40, 40, framed);
  write_picture(dir / "test" / "bad.png", 40, 40, framed);
  std::ofstream(dir / "test" / "bad.border") << "30 30 30\n";  // malformed: ignored with a warning
  open(360, 640, dir);
  image(ui_object(*canvas, "sliced", 50, 800, 300, 300), {1, 1, 1, 1}).set_sprite("test/sliced");
  // No border file, so the whole picture is stretched: its edge is 10 of 40 pixels, and a quarter
  // of 300 is 75 units.
  image(ui_object(*canvas, "plain", 400, 800, 300, 300), {1, 1, 1, 1}).set_sprite("test/plain");
  image(ui_object(*canvas, "bad", 50, 400, 300, 300), {1, 1, 1, 1}).set_sprite("test/bad");
  draw();
  // The edge stays 10 canvas units wide when the picture is stretched to 300.
  EXPECT_EQ(at_canvas(50 + 4, 950), kRed);
  // 30 units in is past the kept edge of 10. In the two unsliced pictures the same distance is
  // still within the stretched edge of 75.
  EXPECT_EQ(at_canvas(50 + 30, 950), kBlue);
  EXPECT_EQ(at_canvas(200, 800 + 4), kRed);
  EXPECT_EQ(at_canvas(200, 800 + 30), kBlue);
  // Without a border the edge stretches to a quarter of each side.
  EXPECT_EQ(at_canvas(400 + 30, 950), kRed);
  // The malformed border gives the same result as no border.
  EXPECT_EQ(at_canvas(50 + 30, 550), kRed);
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, ASlicedPictureSqueezedLooksTheSameAcrossItsSlices) {
  // A wide button: a red outline 4 pixels wide round a blue face, edges of 16 kept. Drawn at
  // 48 x 48 its middle column shows 128 picture columns in 16 pixels; sampled from a smaller
  // mip level there the outline bled into the face as a strip the corners did not have.
  const auto dir =
      std::filesystem::temp_directory_path() / ("saltline_squeeze_" + std::to_string(::getpid()));
  write_picture(dir / "test" / "wide.png", 160, 40,
                [](int x, int y) { return x < 4 || y < 4 || x >= 156 || y >= 36 ? kRed : kBlue; });
  // The kept edges take 16 + 16 of the 48 units, leaving 16 for the 160 - 32 = 128 middle columns.
  std::ofstream(dir / "test" / "wide.border") << "16 16 16 16\n";
  // At 720 x 1280 a canvas unit is one window pixel, so the kept edges are drawn at their own size
  // and the samples below fall on known pixels.
  open(720, 1280, dir);
  image(ui_object(*canvas, "wide", 100, 600, 48, 48), {1, 1, 1, 1}).set_sprite("test/wide");
  draw();
  // Rows just inside the outline, at the top, the middle and the bottom: the left edge's
  // column and the middle column alike.
  for (float y : {648 - 6.5f, 624.0f, 600 + 6.5f})
    for (float x : {100 + 8.5f, 124.0f, 148 - 8.5f}) {
      const glm::ivec3 c = at_canvas(x, y);
      // The samples lie at least 6.5 pixels in, past the 4-pixel outline, so they should be almost
      // pure blue; the small margin allows for filtering.
      EXPECT_LE(c.r, 8) << "at " << x << ", " << y;
      EXPECT_GE(c.b, 247) << "at " << x << ", " << y;
    }
  EXPECT_EQ(at_canvas(124, 648 - 1.5f), kRed) << "the outline itself stays";
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, APictureDrawnSmallKeepsItsEdgeColour) {
  // A white picture, its right half fully transparent (stored black, as straight-alpha files
  // keep it), drawn at a quarter of its size on white: filtering must not mix that black into
  // the edge as a grey rim.
  const auto dir = std::filesystem::temp_directory_path() / ("saltline_edge_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "test");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          x < 30 ? SDL_MapRGBA(s->format, 255, 255, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 0);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "test" / "half.png").c_str()), 0) << IMG_GetError();
  ASSERT_EQ(IMG_SavePNG(s, (dir / "test" / "whole.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  open(720, 1280, dir);
  image(ui_object(*canvas, "half", 100, 600, 16, 8), {1, 1, 1, 1}).set_sprite("test/half");
  image(ui_object(*canvas, "whole", 300, 600, 64, 32), {1, 1, 1, 1}).set_sprite("test/whole");
  draw();
  for (float x = 100.5f; x < 116; x += 1.0f) {
    const glm::ivec3 c = at_canvas(x, 604);
    EXPECT_GE(std::min({c.r, c.g, c.b}), 250) << "at x " << x;
  }
  // The smaller levels are made only for the picture drawn small enough to need them.
  EXPECT_TRUE(window->textures().get("test/half")->mipmapped);
  EXPECT_FALSE(window->textures().get("test/whole")->mipmapped);
  // A picture no longer drawn is let go after a while, one still drawn is kept.
  canvas->find_child("whole")->hide();
  const std::size_t before = window->textures().size();
  for (std::uint64_t i = 0; i < 2 * platform::sdl::TextureCache::kForgetAfterFrames; ++i) engine->frame();
  EXPECT_EQ(window->textures().size(), before - 1);
  EXPECT_NE(window->textures().get("test/whole"), nullptr) << "loaded again when asked for";
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, WhatAnOpaqueCoverHidesIsLoadedOnTheNextFrameAndShowsWhenItLifts) {
  // A red picture under a plain cover over the whole canvas (a screen's fade from black).
  const auto dir = std::filesystem::temp_directory_path() / ("saltline_cover_" + std::to_string(::getpid()));
  write_picture(dir / "test" / "under.png", 16, 16, [](int, int) { return kRed; });
  open(360, 640, dir);
  image(ui_object(*canvas, "under", 100, 600, 200, 200), {1, 1, 1, 1}).set_sprite("test/under");
  engine::Object& cover = canvas->add_child("cover");
  auto& rect = cover.add_component<RectTransform>();
  rect.set_anchors({0, 0}, {1, 1});
  rect.set_size_delta({0, 0});
  Image& shade = image(cover, {0, 0, 0, 1});
  struct Case {
    const char* what;
    glm::vec4 colour;
    glm::vec2 size_delta;  // against the canvas
    bool hides;
  };
  const Case cases[] = {
      {"an opaque cover of the whole canvas", {0, 0, 0, 1}, {0, 0}, true},
      {"a see-through cover", {0, 0, 0, 0.5f}, {0, 0}, false},
      {"an opaque cover short of the canvas's edge", {0, 0, 0, 1}, {-20, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->textures().forget_unused_this_frame();  // nothing is asked for between frames
    ASSERT_EQ(window->textures().size(), 0u);
    shade.set_color(c.colour);
    rect.set_size_delta(c.size_delta);
    cover.show();
    draw();
    EXPECT_EQ(window->textures().size(), c.hides ? 0u : 1u) << "loaded for the first frame";
    draw();
    EXPECT_EQ(window->textures().size(), 1u) << "loaded by the next frame";
    cover.hide();
    draw();
    EXPECT_EQ(at_canvas(200, 700), kRed) << "shown once the cover lifts";
  }
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, ANewScreenLetsGoOfThePicturesOnlyTheLastOneDrew) {
  const auto dir = std::filesystem::temp_directory_path() / ("saltline_leave_" + std::to_string(::getpid()));
  for (const char* name : {"a", "b", "c"})
    write_picture(dir / "test" / (std::string(name) + ".png"), 8, 8, [](int, int) { return kBlue; });
  open(360, 640, dir);
  const auto screen_of = [&](std::vector<std::string> pictures) {
    return [this, pictures](engine::Scene& s) {
      canvas = &s.create("Canvas");
      canvas->add_component<Canvas>();
      canvas->add_component<RectTransform>();
      float x = 100;
      for (const std::string& p : pictures) {
        image(ui_object(*canvas, p, x, 600, 100, 100), {1, 1, 1, 1}).set_sprite("test/" + p);
        x += 200;
      }
    };
  };
  engine->scenes().set_builder(screen_of({"a", "b"}));
  engine->scenes().load("first");
  draw();
  draw();
  ASSERT_EQ(window->textures().size(), 2u);
  engine->scenes().set_builder(screen_of({"b", "c"}));
  engine->scenes().load("second");
  draw();  // the load happens at the end of this frame
  draw();
  EXPECT_EQ(window->textures().size(), 2u) << "\"a\" let go, \"b\" kept, \"c\" loaded";
  EXPECT_EQ(at_canvas(150, 650), kBlue) << "\"b\" still drawn";
  std::filesystem::remove_all(dir);
}

TEST_F(FrameTest, ImagesTurnAboutTheirPivot) {
  open(360, 640);
  auto& o = ui_object(*canvas, "needle", 360, 640, 300, 60);
  // The centre is now at (360, 640) and the bar covers x 210..510, y 610..670. A point 120 to the
  // right is on it, 120 above is not.
  o.get_component<RectTransform>()->set_pivot({0.5f, 0.5f});
  image(o, {1, 0, 0, 1});
  draw();
  EXPECT_EQ(at_canvas(360 + 120, 640), kRed);
  EXPECT_EQ(at_canvas(360, 640 + 120), kWhite);
  o.transform().set_local_euler_angles({0, 0, 90});  // a quarter turn: the bar stands upright
  draw();
  EXPECT_EQ(at_canvas(360 + 120, 640), kWhite);
  EXPECT_EQ(at_canvas(360, 640 + 120), kRed);
  o.transform().set_local_euler_angles({0, 0, 45});
  // The position places the pivot, so moving the pivot to the left end needs the new position
  // below to put that end at x 210.
  o.get_component<RectTransform>()->set_pivot({0, 0.5f});  // turned about its left end
  o.get_component<RectTransform>()->set_anchored_position({210, 640});
  draw();
  // (140, 140) from the pivot is about 198 units along the bar, within its length of 300. A
  // clockwise turn would cover the second point instead.
  EXPECT_EQ(at_canvas(210 + 140, 640 + 140), kRed) << "counter-clockwise: up and to the right";
  EXPECT_EQ(at_canvas(210 + 140, 640 - 140), kWhite);
}

TEST_F(FrameTest, AWarpedImageIsDrawnWhereItsWarpMovesIt) {
  open(360, 640);
  auto& o = ui_object(*canvas, "rod", 200, 400, 200, 200);
  Image& picture = image(o, {1, 0, 0, 1});
  // Squeezed into the right half, then bent up beyond the rectangle's top as x grows.
  picture.set_warp([](glm::vec2 p) { return glm::vec2(0.5f + 0.5f * p.x, p.y); });
  draw();
  EXPECT_EQ(at_canvas(250, 500), kWhite) << "the left half is left empty";
  EXPECT_EQ(at_canvas(350, 500), kRed);
  picture.set_warp([](glm::vec2 p) { return glm::vec2(p.x, p.y + 0.5f * p.x * p.x); });
  draw();
  EXPECT_EQ(at_canvas(390, 680), kRed) << "the right edge lifted by half its height";
  EXPECT_EQ(at_canvas(390, 420), kWhite);
  EXPECT_EQ(at_canvas(210, 420), kRed) << "the left edge stays";
  picture.set_warp({});
  draw();
  EXPECT_EQ(at_canvas(390, 420), kRed) << "without a warp the picture fills its rectangle";
}

TEST_F(FrameTest, OverlayLabelsAreDrawnOnTopInTheTopLeftCorner) {
  open(360, 640);
  // The window calls this function to get the labels, so they need no object in the scene.
  window->set_overlay_source([] {
    return std::vector<platform::sdl::OverlayLabel>{
        {"33.3ms (30.0) //worst : 30.0", {0, 0, 360, 25}, {0, 0, 0, 1}, 12}};
  });
  draw();
  EXPECT_EQ(window->text_pieces_last_frame(), 0) << "overlay labels are not UI texts";
  // Each pixel of the frame is counted in one of the two: the corner where the label belongs, or
  // the rest.
  int dark_top = 0, dark_rest = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const bool dark = at({static_cast<float>(x), static_cast<float>(y)}).r < 100;
      (y < 25 && x < 250 ? dark_top : dark_rest) += dark;
    }
  EXPECT_GT(dark_top, 50);
  EXPECT_EQ(dark_rest, 0);
}

TEST_F(FrameTest, LongTextStaysOnTheFieldsLineAndTheCaretInView) {
  open(360, 640);
  const glm::ivec3 grey{128, 128, 128};
  // On grey, both the white field and the dark text would stand out if they were drawn past the
  // field's edges.
  canvas->get_component<Image>()->set_color({0.5f, 0.5f, 0.5f, 1});
  engine::Object& o = ui_object(*canvas, "input_chat", 100, 1000, 300, 80);
  image(o, {1, 1, 1, 1});
  auto& field = o.add_component<InputField>();
  field.configure(nlohmann::json::parse(R"({"font_size": 40, "color": [0, 0, 0, 1]})"));
  field.set_text("the big one got away again today near the rocks");
  // Samples around the field that are not the grey canvas.
  auto outside_ink = [&] {
    // Two canvas units are one pixel in this window. The field covers x 100..400, y 1000..1080,
    // and the test leaves 2 units around it for edges that round outwards.
    int n = 0;
    for (float x = 0; x < 720; x += 2)
      for (float y = 850; y < 1200; y += 2) {
        const bool in_field = x >= 98 && x <= 402 && y >= 998 && y <= 1082;
        n += !in_field && at_canvas(x, y) != grey;
      }
    return n;
  };
  // Dark samples in the field's right end.
  auto right_end_ink = [&] {
    int n = 0;
    for (float x = 330; x < 390; x += 1)
      for (float y = 1005; y < 1075; y += 1) n += at_canvas(x, y).r < 128;
    return n;
  };
  draw();
  EXPECT_EQ(outside_ink(), 0) << "not editing: one line, cut at the field's edges";
  // Selecting the field starts the edit, as a click on it would, but without moving any pointer.
  events->set_selected(&o);
  ASSERT_TRUE(field.editing());
  // The smallest count is the text alone, the largest the text with the caret. The high start
  // value for least is replaced by the first frame's count.
  int most = 0, least = 1 << 30;
  for (int frame = 0; frame < 40; ++frame) {
    draw();
    EXPECT_EQ(outside_ink(), 0) << "editing, frame " << frame;
    const int ink = right_end_ink();
    most = std::max(most, ink);
    least = std::min(least, ink);
  }
  EXPECT_GT(least, 0) << "the text's end is scrolled into view beside the caret at its end";
  EXPECT_GT(most, least) << "the blinking caret shows inside the field";
}

TEST_F(FrameTest, RichTextTagsColourAndSizeTheirPartOfALabel) {
  open(360, 640);
  // Ink (red, or dark) in canvas rows y0..y1: how many samples, and how many rows have some.
  struct Ink {
    int pixels = 0;
    int rows = 0;
  };
  auto ink = [&](float y0, float y1, bool red) {
    Ink out;
    for (float y = y0; y < y1; y += 1) {
      bool row = false;
      for (float x = 0; x < 720; x += 1) {
        const glm::ivec3 c = at_canvas(x, y);
        // Half-blended pixels at the edges of letters pass neither test, so red and dark ink are
        // not counted for each other.
        const bool hit = red ? c.r > 200 && c.g < 90 && c.b < 90 : c.r < 120 && c.g < 120 && c.b < 120;
        out.pixels += hit;
        row = row || hit;
      }
      out.rows += row;
    }
    return out;
  };
  // The two labels occupy separate bands, y 1000..1200 and y 600..800, so ink() can measure each
  // one by its rows.
  auto& plain = ui_object(*canvas, "plain", 0, 1000, 720, 200).add_component<Text>();
  plain.set_font_size(40);
  plain.set_color({0, 0, 0, 1});
  plain.set_text("fish <color=#FF0000>red</color> fish");
  auto& sized = ui_object(*canvas, "sized", 0, 600, 720, 200).add_component<Text>();
  sized.set_font_size(40);
  sized.set_color({0, 0, 0, 1});
  sized.set_text("<size=120>Big</size>");
  draw();
  EXPECT_GT(ink(1000, 1200, true).pixels, 50) << "the coloured part is drawn in its colour";
  EXPECT_GT(ink(1000, 1200, false).pixels, 50) << "the rest in the label's colour";
  // Rows are canvas units, two to a window pixel here, so the count compares directly with the
  // font size in canvas units.
  EXPECT_LT(ink(1000, 1200, false).rows, 60) << "40-unit type";
  EXPECT_GT(ink(600, 800, false).rows, 70) << "<size=120> makes its part three times as tall";
  EXPECT_EQ(ink(600, 800, true).pixels, 0);

  // The tag is now drawn as ordinary letters in the label's own size of 40, so the ink is low
  // again.
  sized.set_rich_text(false);
  draw();
  EXPECT_LT(ink(600, 800, false).rows, 60) << "without rich text the tags are plain characters";
}

TEST_F(FrameTest, FillModesShowOnlyTheFilledPart) {
  open(360, 640);
  auto& h = image(ui_object(*canvas, "h", 0, 1000, 400, 100), {1, 0, 0, 1});
  h.set_fill_mode(FillMode::Horizontal);
  // A quarter of 400 fills x 0..100 from the left: 50 is covered, 150 is not.
  h.set_fill_amount(0.25f);
  auto& v = image(ui_object(*canvas, "v", 0, 600, 400, 200), {0, 0, 1, 1});
  v.set_fill_mode(FillMode::Vertical);
  v.set_fill_origin(1);  // from the top
  // The upper half of y 600..800 is filled, so 750 is blue and 650 shows the canvas.
  v.set_fill_amount(0.5f);
  auto& r = image(ui_object(*canvas, "r", 400, 100, 200, 200), {0, 1, 0, 1});
  r.set_fill_mode(FillMode::Radial);  // from the bottom, clockwise
  r.set_fill_amount(0.25f);
  draw();
  EXPECT_EQ(at_canvas(50, 1050), kRed);
  EXPECT_EQ(at_canvas(150, 1050), kWhite);
  EXPECT_EQ(at_canvas(200, 750), kBlue);
  EXPECT_EQ(at_canvas(200, 650), kWhite);
  // A quarter turn clockwise from the bottom covers the lower-left quarter.
  EXPECT_EQ(at_canvas(450, 150), kGreen);
  // The lower-right quarter would be green if the fill ran the other way; the upper-left, checked
  // next, if it ran too far.
  EXPECT_EQ(at_canvas(550, 150), kWhite);
  EXPECT_EQ(at_canvas(450, 250), kWhite);
}

TEST_F(FrameTest, WideWindowsGetACentred916PictureWithBars) {
  open(640, 360);
  draw();
  // The 9:16 picture is 360 * 9 / 16 = 202.5 pixels wide and covers about x 219..421; both samples
  // near the window's ends are in the bars.
  EXPECT_EQ(at({5, 180}), kBlack);
  EXPECT_EQ(at({635, 180}), kBlack);
  EXPECT_EQ(at({320, 180}), kWhite);
  // The canvas spans exactly the 9:16 column.
  const glm::vec2 left = px_of(0, 640), right = px_of(720, 640);
  EXPECT_NEAR(right.x - left.x, 360 * 9.0 / 16, 1.5);
  EXPECT_NEAR((left.x + right.x) / 2, 320, 1.0);
}

TEST_F(FrameTest, TheUiAndAFittedCameraShareTheirEdges) {
  // 1280 x 720: the 9:16 column starts and ends half way through a pixel. The camera's picture
  // fills the bars too, dimmed; undimmed it would show as a sliver beside the UI.
  open(1280, 720);
  auto& cam = engine->scenes().active()->create("Main Camera").add_component<engine::render::Camera>();
  cam.background = {0, 1, 0, 1};
  const engine::render::ViewRect fitted = engine::render::fit_portrait_viewport(1280, 720);
  cam.viewport = fitted;
  draw();
  const glm::ivec3 dimmed =
      glm::ivec3(glm::round(255.0f * (glm::vec3(0, 1, 0) * (1 - platform::sdl::kBarShade.a) +
                                      glm::vec3(platform::sdl::kBarShade) * platform::sdl::kBarShade.a)));
  int white = 0;
  for (int x = 0; x < size.x; ++x) {
    const glm::ivec3 c = at({static_cast<float>(x), 360});
    const bool bar = glm::all(glm::lessThanEqual(glm::abs(c - dimmed), glm::ivec3(2)));
    EXPECT_TRUE(c == kWhite || bar) << "x " << x << ": " << c.r << "," << c.g << "," << c.b;
    white += c == kWhite;
  }
  EXPECT_NEAR(white, fitted.width * 1280, 1.0);
}

TEST_F(FrameTest, TextInEveryLanguageLeavesInk) {
  open(360, 640);
  draw_texts_and_check();
}

TEST_F(FrameTest, TheUiDrawsTheSameOnOpenGLES30) {
  open(360, 640, {}, true);
  // Stops when the context is not an ES one, as the rest would then only repeat the core-profile
  // tests.
  ASSERT_TRUE(window->window().gles()) << window->window().gl_description();
  auto& red = image(ui_object(*canvas, "red", 100, 100, 200, 100), {1, 0, 0, 1});
  red.set_fill_mode(FillMode::Radial);
  // The image has its centre at x 200: half a turn covers x 100..200, so 150 is red and 250 white.
  red.set_fill_amount(0.5f);
  draw_texts_and_check();
  EXPECT_EQ(at_canvas(150, 150), kRed);
  EXPECT_EQ(at_canvas(250, 150), kWhite) << "half a turn from the bottom, clockwise: the left half";
}

void FrameTest::draw_texts_and_check() {
  const char* texts[] = {"Start", "낚시 시작", "釣りを始める", "开始钓鱼", "開始釣魚"};
  // Labels are 100 high and 150 apart, from y 1100 down to 500, so they do not overlap each other
  // or images placed near the bottom.
  float y = 1100;
  for (const char* t : texts) {
    auto& text = ui_object(*canvas, t, 50, y, 600, 100).add_component<Text>();
    text.set_text(t);
    text.set_font_size(60);
    text.set_color({0, 0, 0, 1});
    y -= 150;
  }
  draw();
  // Counts the UI texts drawn in the frame, one for each label, so callers must not have put other
  // texts on the canvas.
  EXPECT_EQ(window->text_pieces_last_frame(), 5);
  const auto check = platform::sdl::check_frame(pixels, size);
  EXPECT_FALSE(check.blank());
  EXPECT_GT(check.non_background, 0.005) << "text covers some of the white canvas";
}

TEST_F(FrameTest, InputFieldsTakeTypedTextAndDropDownsOpenTheirListOnTop) {
  open(360, 640);
  canvas->get_component<Image>()->set_color({0.5f, 0.5f, 0.5f, 1});
  engine::Object& field_obj = ui_object(*canvas, "input_nickname", 100, 1000, 500, 100);
  image(field_obj, {1, 1, 1, 1});
  auto& field = field_obj.add_component<InputField>();
  field.configure(nlohmann::json::parse(R"({"font_size": 40, "color": [0, 0, 0, 1]})"));
  draw();
  EXPECT_FALSE(SDL_IsTextInputActive());
  click(px_of(300, 1050));
  draw();
  EXPECT_TRUE(field.editing());
  EXPECT_TRUE(SDL_IsTextInputActive()) << "text entry is on while a field is edited";
  type_text("낚시왕");
  draw();
  EXPECT_EQ(field.text(), "낚시왕");
  EXPECT_EQ(window->text_pieces_last_frame(), 1);
  key(SDLK_BACKSPACE);
  draw();
  EXPECT_EQ(field.text(), "낚시");

  engine::Object& dd_obj = ui_object(*canvas, "language", 100, 700, 500, 80);
  image(dd_obj, {1, 1, 1, 1});
  auto& caption = ui_object(dd_obj, "Label", 0, 0, 500, 80).add_component<Text>();
  caption.set_font_size(30);
  caption.set_raycast_target(false);
  auto& dd = dd_obj.add_component<Dropdown>();
  dd.set_options({"한국어", "日本語", "ENGLISH", "简体中文", "繁體中文"});
  draw();
  // Below the closed drop-down is the grey canvas.
  EXPECT_EQ(at_canvas(300, 600), glm::ivec3(128, 128, 128));
  click(px_of(300, 740));
  draw();
  ASSERT_TRUE(dd.expanded());
  EXPECT_EQ(events->selected(), &dd_obj) << "the field's edit ended";
  EXPECT_FALSE(field.editing());
  const Rect third = dd.option_rect(2);
  EXPECT_NE(at_canvas(third.center().x + 200, third.center().y), glm::ivec3(128, 128, 128))
      << "the list is drawn";
  EXPECT_GE(window->text_pieces_last_frame(), 2 + 5) << "field, caption and the five options";
  click(px_of(third.center().x, third.center().y));
  draw();
  EXPECT_FALSE(dd.expanded());
  EXPECT_EQ(dd.value(), 2);
  EXPECT_EQ(caption.text(), "ENGLISH");
  EXPECT_EQ(at_canvas(300, 600), glm::ivec3(128, 128, 128)) << "a closed list is gone";
}

TEST_F(FrameTest, AnEditedFieldShowsABlinkingCaretAfterItsText) {
  open(360, 640);
  engine::Object& o = ui_object(*canvas, "input_nickname", 100, 1000, 500, 100);
  auto& field = o.add_component<InputField>();
  field.configure(nlohmann::json::parse(R"({"font_size": 40, "color": [0, 0, 0, 1], "text": "ab"})"));
  // The rightmost canvas x of the field's row with a dark pixel (0 when none).
  auto rightmost_dark = [&] {
    // The scan runs from left to right and keeps overwriting, so the last dark column wins.
    float right = 0;
    for (float x = 100; x < 600; x += 1)
      for (float y = 1010; y < 1090; y += 2)
        if (at_canvas(x, y).r < 128) right = x;
    return right;
  };
  draw();
  // Measured before the field is selected, so no caret is included.
  const float text_right = rightmost_dark();
  // A result of 0 would mean no text was found, and any ink would then pass for a caret below.
  ASSERT_GT(text_right, 110) << "the field's text is drawn";
  events->set_selected(&o);
  ASSERT_TRUE(field.editing());
  int shown = 0, hidden = 0;
  for (int frame = 0; frame < 45; ++frame) {  // 1.5 s at 30 frames a second
    draw();
    const float right = rightmost_dark();
    // Ink beyond the text's own right end can only be the caret; a frame without it counts as
    // hidden.
    if (right > text_right) {
      ++shown;
      EXPECT_LT(right, text_right + 12) << "the caret stands right after the text";
    } else {
      ++hidden;
    }
  }
  // More than 5 frames each way rule out a caret that is always on, always off, or flashes for a
  // single frame.
  EXPECT_GT(shown, 5) << "the caret shows while editing";
  EXPECT_GT(hidden, 5) << "and blinks";
}

}  // namespace
