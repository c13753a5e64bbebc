// Rect layout: anchors, pivots, offsets, scale; the window-to-canvas mapping with viewports;
// grid layout positions.
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

using engine::ui::Rect;
using engine::ui::RectTransform;

// One placement with its expected result. Canvas y runs upwards and a Rect's x and y are its
// lower-left corner. The size is a delta on top of the span between the anchors, so it may be
// negative: -40 on a full-width stretch gives 720 - 40 = 680.
struct AnchorCase {
  const char* name;
  glm::vec2 anchor_min, anchor_max, pivot, position, size;
  Rect expected;  // inside a 720 x 1280 canvas
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase>, public ui_test::UiFixture {};

// The expected values follow from three steps: the size is the anchor span plus the delta, the
// pivot point is the anchor point plus the position, and the corner is the pivot point minus pivot
// times size. For top_right_corner the pivot point is (720 - 10, 1280 - 10) = (710, 1270), and
// taking off 100 x 50 gives (610, 1220).
TEST_P(AnchorTest, PlacesTheRectInTheCanvas) {
  const AnchorCase& c = GetParam();
  engine::Object& o = canvas->add_child("o");
  auto& rt = o.add_component<RectTransform>();
  rt.set_anchors(c.anchor_min, c.anchor_max);
  rt.set_pivot(c.pivot);
  rt.set_anchored_position(c.position);
  rt.set_size_delta(c.size);
  EXPECT_EQ(engine::ui::world_rect(o), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {260, 590, 200, 100}},
        AnchorCase{"centre_moved",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -20},
                   {200, 100},
                   {270, 570, 200, 100}},
        AnchorCase{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
        AnchorCase{"stretch_inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -80}, {20, 40, 680, 1200}},
        AnchorCase{"top_right_corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {610, 1220, 100, 50}},
        AnchorCase{"bottom_left_corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 30}, {5, 5, 30, 30}},
        AnchorCase{"top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 1160, 720, 120}},
        AnchorCase{"stretch_pivot_offset", {0, 0}, {1, 0}, {0, 0}, {0, 10}, {-20, 60}, {0, 10, 700, 60}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

struct LayoutTest : ::testing::Test, ui_test::UiFixture {};

TEST_F(LayoutTest, ChildrenLayOutInsideTheirParentWithScaleAndLocalOffset) {
  engine::Object& panel = rect(*canvas, "panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  // Anchor and pivot are both the lower-left corner, so the child starts at the panel's own
  // corner: (360 - 200, 640 - 100) = (160, 540).
  engine::Object& child = rect(panel, "child", {0, 0}, {0, 0}, {100, 50}, {0, 0});
  EXPECT_EQ(engine::ui::world_rect(child), (Rect{160, 540, 100, 50}));

  // Scaling the panel about its centre pivot halves it and moves its children along.
  panel.transform().set_local_scale({0.5f, 0.5f, 1});
  EXPECT_EQ(engine::ui::world_rect(panel), (Rect{260, 590, 200, 100}));
  // The child shrinks with the panel and stays at its corner, which has moved to (260, 590).
  EXPECT_EQ(engine::ui::world_rect(child), (Rect{260, 590, 50, 25}));

  // The transform's local position moves the rectangle (in the parent's units).
  panel.transform().set_local_scale({1, 1, 1});
  // With the scale back at one, the offset adds directly to the corner: 160 + 10 and 540 + 20.
  child.transform().set_local_position({10, 20, 0});
  EXPECT_EQ(engine::ui::world_rect(child), (Rect{170, 560, 100, 50}));
}

TEST_F(LayoutTest, ObjectsWithoutRectTakeTheirParentsRect) {
  engine::Object& panel = rect(*canvas, "panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  engine::Object& plain = panel.add_child("plain");
  EXPECT_EQ(engine::ui::world_rect(plain), engine::ui::world_rect(panel));
}

TEST_F(LayoutTest, SetRectSizeKeepsAnchorsAndPivot) {
  // Anchor and pivot are the top-left corner, so that corner stays put when the size changes: the
  // top remains at 1280 and the new lower edge is 1280 - 140 = 1140.
  engine::Object& bar = rect(*canvas, "bar", {0, 1}, {0, 0}, {100, 40}, {0, 1});
  engine::ui::set_rect_size(bar, {150, 140});
  EXPECT_EQ(engine::ui::world_rect(bar), (Rect{0, 1140, 150, 140}));
}

// An empty canvas value means that the pixel lies outside the viewport and must map to nothing.
struct MappingCase {
  const char* name;
  engine::ui::Screen screen;
  glm::vec2 window_px;
  std::optional<glm::vec2> canvas;
};

class MappingTest : public ::testing::TestWithParam<MappingCase> {};

// The canvas size comes from the viewport and not from the window: the tablet's 1152 x 2048
// viewport gives 720 x 1280. Window y runs down and canvas y runs up, so its centre pixel (768,
// 1024) becomes ((768 - 192) / 1.6, (2048 - 1024) / 1.6) = (360, 640).
TEST_P(MappingTest, MapsWindowPixelsToCanvasUnits) {
  const MappingCase& c = GetParam();
  const glm::vec2 size = engine::ui::canvas_size_for(c.screen.viewport_px().size());
  const auto got = engine::ui::window_to_canvas(c.window_px, c.screen, size);
  // Stops the test on a mismatch, so neither optional is read while empty below.
  ASSERT_EQ(got.has_value(), c.canvas.has_value());
  if (got) {
    EXPECT_NEAR(got->x, c.canvas->x, 1e-3);
    EXPECT_NEAR(got->y, c.canvas->y, 1e-3);
    // The inverse mapping must lead back to the starting pixel, using the same screen and canvas
    // size.
    const glm::vec2 back = engine::ui::canvas_to_window(*got, c.screen, size);
    EXPECT_NEAR(back.x, c.window_px.x, 1e-3);
    EXPECT_NEAR(back.y, c.window_px.y, 1e-3);
  }
}

// A 3:4 tablet (1536 x 2048) gets a centred 9:16 viewport: width 0.75, left edge 0.125.
const engine::ui::Screen kTablet{{1536, 2048}, {0.125f, 0, 0.75f, 1}};

// Edges count as inside: tablet pixel x 192 maps to 0, and y 2048, the window's full height, maps
// to canvas 0. For tall_phone the scale is 1080 / 720 = 1.5, so the canvas is 2400 / 1.5 = 1600
// high and the top pixel row maps to 1600.
INSTANTIATE_TEST_SUITE_P(
    Cases, MappingTest,
    ::testing::Values(MappingCase{"reference_top_left", {{720, 1280}, {}}, {0, 0}, glm::vec2{0, 1280}},
                      MappingCase{"reference_centre", {{720, 1280}, {}}, {360, 640}, glm::vec2{360, 640}},
                      MappingCase{"double_size", {{1440, 2560}, {}}, {1440 - 2, 2560 - 2}, glm::vec2{719, 1}},
                      MappingCase{"tablet_centre", kTablet, {768, 1024}, glm::vec2{360, 640}},
                      MappingCase{"tablet_left_bar", kTablet, {100, 1024}, std::nullopt},
                      MappingCase{"tablet_right_bar", kTablet, {1500, 1024}, std::nullopt},
                      MappingCase{"tablet_viewport_left_edge", kTablet, {192, 2048}, glm::vec2{0, 0}},
                      // A taller phone keeps the full viewport; the canvas keeps 720 wide and grows taller.
                      MappingCase{"tall_phone", {{1080, 2400}, {}}, {540, 0}, glm::vec2{360, 1600}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// By default the width is kept: 2400 * 720 / 1080 = 1600. A last argument of 1 keeps the height
// instead: 1080 * 1280 / 2400 = 576.
TEST(CanvasSize, KeepsWidthOrHeightOrBlends) {
  EXPECT_EQ(engine::ui::canvas_size_for({1080, 1920}), glm::vec2(720, 1280));
  EXPECT_EQ(engine::ui::canvas_size_for({1080, 2400}), glm::vec2(720, 1600));
  EXPECT_EQ(engine::ui::canvas_size_for({1080, 2400}, engine::ui::kReferenceCanvasSize, 1.0f),
            glm::vec2(576, 1280));
}

// Grid layout: positions of shown children for start corners, axes and constraints.
struct GridCase {
  const char* name;
  nlohmann::json settings;
  // Must equal the number of entries in top_lefts.
  int children;
  std::vector<glm::vec2> top_lefts;  // each child's top-left corner relative to the grid's
};

class GridTest : public ::testing::TestWithParam<GridCase>, public ui_test::UiFixture {};

TEST_P(GridTest, PlacesShownChildren) {
  const GridCase& c = GetParam();
  engine::Object& grid_object = rect(*canvas, "grid", {0, 1}, {0, 0}, {400, 300}, {0, 1});
  auto& grid = grid_object.add_component<engine::ui::GridLayout>();
  grid.configure(c.settings);
  std::vector<engine::Object*> cells;
  // The cells start at 1 x 1, so the 100 x 50 checked below can only come from the grid.
  for (int i = 0; i < c.children; ++i)
    cells.push_back(&rect(grid_object, "c" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {1, 1}));
  // Cell positions are set by this pass, so it has to run before any rectangle is read.
  engine::ui::apply_layout(*canvas);
  const Rect g = engine::ui::world_rect(grid_object);
  ASSERT_EQ(cells.size(), c.top_lefts.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Rect r = engine::ui::world_rect(*cells[i]);
    // Taking the child's top from the grid's turns the upward y into a distance down from the
    // grid's top edge.
    EXPECT_EQ(glm::vec2(r.x - g.x, g.top() - r.top()), c.top_lefts[i]) << "child " << i;
    // Fixed here because each case passes the same cell_size.
    EXPECT_EQ(r.size(), glm::vec2(100, 50)) << "child " << i;
  }
}

// In flexible_rows three cells need 3 * 100 + 2 * 10 = 320 of the 400 units and a fourth would
// need 430, so the fourth child wraps to y 50 + 5 = 55. Padding gives the left inset first and the
// top one third. The upper_right start only reverses the filling order: the two columns still
// stand at the grid's left edge. Centring puts a single column at (400 - 100) / 2 = 150.
INSTANTIATE_TEST_SUITE_P(Cases, GridTest,
                         ::testing::Values(GridCase{"flexible_rows",
                                                    {{"cell_size", {100, 50}}, {"spacing", {10, 5}}},
                                                    5,
                                                    {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}}},
                                           GridCase{"fixed_two_columns_with_padding",
                                                    {{"cell_size", {100, 50}},
                                                     {"spacing", {10, 5}},
                                                     {"padding", {7, 0, 3, 0}},
                                                     {"constraint", "fixed_column_count"},
                                                     {"constraint_count", 2}},
                                                    3,
                                                    {{7, 3}, {117, 3}, {7, 58}}},
                                           GridCase{"upper_right_start",
                                                    {{"cell_size", {100, 50}},
                                                     {"constraint", "fixed_column_count"},
                                                     {"constraint_count", 2},
                                                     {"start_corner", "upper_right"}},
                                                    3,
                                                    {{100, 0}, {0, 0}, {100, 50}}},
                                           GridCase{"vertical_axis_fixed_rows",
                                                    {{"cell_size", {100, 50}},
                                                     {"constraint", "fixed_row_count"},
                                                     {"constraint_count", 2},
                                                     {"start_axis", "vertical"}},
                                                    3,
                                                    {{0, 0}, {0, 50}, {100, 0}}},
                                           GridCase{"centred_single_column",
                                                    {{"cell_size", {100, 50}},
                                                     {"constraint", "fixed_column_count"},
                                                     {"constraint_count", 1},
                                                     {"child_alignment", "upper_center"}},
                                                    2,
                                                    {{150, 0}, {150, 50}}}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(LayoutTest, GridSkipsHiddenChildrenAndFitsItsHeight) {
  // The height of 10 is a placeholder that the vertical fit replaces; the top-left pivot makes the
  // object grow downwards.
  engine::Object& content = rect(*canvas, "Content", {0, 1}, {0, 0}, {300, 10}, {0, 1});
  auto& grid = content.add_component<engine::ui::GridLayout>();
  grid.configure({{"cell_size", {300, 90}},
                  {"spacing", {0, 10}},
                  {"constraint", "fixed_column_count"},
                  {"constraint_count", 1},
                  {"fit", "vertical"}});
  engine::Object& a = rect(content, "a", {0.5f, 0.5f}, {0, 0}, {1, 1});
  engine::Object& hidden = rect(content, "hidden", {0.5f, 0.5f}, {0, 0}, {1, 1});
  engine::Object& b = rect(content, "b", {0.5f, 0.5f}, {0, 0}, {1, 1});
  // Hidden before the layout pass, so that the child gets no cell and no spacing.
  hidden.hide();
  engine::ui::apply_layout(*canvas);
  // Two shown rows and one gap: 90 + 10 + 90 = 190. Counting the hidden child would give 290 and
  // put b's top 200 below the content's top instead of 100.
  EXPECT_EQ(engine::ui::world_rect(content), (Rect{0, 1280 - 190, 300, 190}));
  EXPECT_EQ(engine::ui::world_rect(a).top(), 1280);
  EXPECT_EQ(engine::ui::world_rect(b).top(), 1280 - 100);
}

}  // namespace
