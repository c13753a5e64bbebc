// UI drawing over the UI data model.
#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace platform::sdl {

namespace ui = engine::ui;

namespace {
constexpr float kFieldPaddingUnits = 10.0f;  // input field text inset, canvas units
constexpr double kCaretBlinkS = 0.5;
constexpr float kTwoPi = 6.2831853f;
constexpr int kWarpCells = 16;  // a warped picture is drawn as this many cells a side

// The largest rectangle of the picture's shape inside `r`, centred in it.
PixelRect fit_inside(const PixelRect& r, glm::vec2 picture) {
  // An empty picture or rectangle has no shape to keep; returning early also avoids dividing by
  // zero.
  if (picture.x <= 0 || picture.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The tighter axis decides. A 200x100 picture in a 100x100 rectangle gives k = min(0.5, 1) =
  // 0.5, so it is drawn 100x50, 25 pixels below the top.
  const float k = std::min(r.w / picture.x, r.h / picture.y);
  const float w = picture.x * k, h = picture.y * k;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

// Entirely outside its scroll view: nothing of it shows (the list rows out of view).
bool outside_its_view(const ui::DrawItem& item) {
  if (!item.clip) return false;
  const ui::Rect seen = item.clip->intersect(item.rect);
  return seen.width <= 0 || seen.height <= 0;
}

// Whether the item paints one opaque colour over the whole viewport `vp` (pixels at `r`), so
// that nothing drawn before it shows: a plain unclipped, unturned image, no picture, no button.
bool covers_viewport(const ui::DrawItem& item, const PixelRect& r, const ui::Rect& vp) {
  const engine::Object& o = *item.object;
  const auto* image = o.get_component<ui::Image>();
  if (!image || !image->sprite().empty() || image->color().a < 1.0f || item.clip || image->warp() ||
      image->fill_mode() != ui::FillMode::Simple || o.get_component<ui::Button>())
    return false;
  const glm::vec3 up = o.transform().up();
  if (std::abs(up.x) > 1e-4f) return false;
  constexpr float kSlack = 0.5f;
  return r.x <= vp.x + kSlack && r.y <= vp.y + kSlack && r.x + r.w >= vp.x + vp.width - kSlack &&
         r.y + r.h >= vp.y + vp.height - kSlack;
}

// The overlap of an optional clip and a rectangle (empty when they do not meet).
PixelRect intersect(std::optional<PixelRect> clip, PixelRect r) {
  if (!clip) return r;
  const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
  const float x1 = std::min(clip->x + clip->w, r.x + r.w), y1 = std::min(clip->y + clip->h, r.y + r.h);
  // Rectangles that do not meet give a size of 0 rather than nullopt, because nullopt stands for
  // no clipping at all.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UiRenderer::UiRenderer(Batch& batch, TextureCache& textures, TextCache& text)
    : batch_(batch),
      textures_(textures),
      text_(text),
      report_overflow_(std::getenv("SALTLINE_REPORT_TEXT_OVERFLOW") != nullptr) {}

glm::vec2 UiRenderer::to_px(const Mapping& m, glm::vec2 canvas) const {
  return ui::canvas_to_window(canvas, m.screen, m.canvas_size);
}

PixelRect UiRenderer::rect_px(const Mapping& m, const ui::Rect& r) const {
  // Converts two opposite corners; min and abs then give the top-left and a positive size
  // whichever way the axes run.
  const glm::vec2 a = to_px(m, {r.x, r.top()}), b = to_px(m, {r.right(), r.y});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void UiRenderer::draw_image(const ui::Image& image, const PixelRect& r, glm::vec4 tint, glm::bvec2 mirror,
                            float px_per_unit, glm::vec2 centre, float turn) {
  // Bind the picture first, so that what emit_image adds stays in the batch to be turned.
  const Texture* tex = image.sprite().empty() ? nullptr : textures_.get(image.sprite());
  if (!image.sprite().empty() && !tex) return;  // a missing picture draws nothing (warned once)
  if (tex) textures_.mipmap_if_drawn_small(*tex, {r.w, r.h});
  batch_.set_texture(tex ? tex->id : 0, tex && tex->ink.opaque && image.color().a * tint.a >= 1.0f);
  const std::size_t before = batch_.mark();
  emit_image(image, image.preserve_aspect() && tex ? fit_inside(r, glm::vec2(tex->size)) : r, tint, mirror,
             tex, px_per_unit);
  if (turn != 0 && batch_.mark() > before) batch_.rotate_since(before, centre, turn);
}

void UiRenderer::emit_image(const ui::Image& image, const PixelRect& r, glm::vec4 tint, glm::bvec2 mirror,
                            const Texture* tex, float px_per_unit) {
  const glm::vec4 color = image.color() * tint;
  if (color.a <= 0.0f) return;
  const float amount = image.fill_mode() == ui::FillMode::Simple ? 1.0f : image.fill_amount();
  if (amount <= 0.0f) return;
  const glm::vec2 p0{r.x, r.y}, p1{r.x + r.w, r.y + r.h};
  // A mirrored image (negative scale, or turned half round about y) reads its picture backwards.
  auto uv = [&](glm::vec2 t) { return glm::vec2(mirror.x ? 1 - t.x : t.x, mirror.y ? 1 - t.y : t.y); };
  auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 ta, glm::vec2 tb) {
    batch_.quad(a, b, uv(ta), uv(tb), color);
  };
  switch (image.fill_mode()) {
    case ui::FillMode::Simple:
      if (tex && tex->border != glm::vec4(0.0f)) {
        // Nine slices: the edges keep their width (one picture pixel per canvas unit, shrunk
        // together when the rectangle is smaller than the edges), the middle stretches.
        const glm::vec4 b = tex->border;
        float k = px_per_unit;
        if (b.x + b.z > 0) k = std::min(k, r.w / (b.x + b.z));
        if (b.y + b.w > 0) k = std::min(k, r.h / (b.y + b.w));
        const float xs[4] = {p0.x, p0.x + b.x * k, p1.x - b.z * k, p1.x};
        const float ys[4] = {p0.y, p0.y + b.y * k, p1.y - b.w * k, p1.y};
        const glm::vec2 size(tex->size);
        const float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
        const float vs[4] = {0, b.y / size.y, 1 - b.w / size.y, 1};
        for (int j = 0; j < 3; ++j)
          for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
              quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        return;
      }
      if (image.warp()) {
        emit_warped(image.warp(), r, color, mirror);
        return;
      }
      if (tex) {
        // Only over the picture's ink: the rest of the quad would blend in nothing. The margin
        // covers what filtering reads round it, at the mip level of a picture drawn small.
        if (tex->ink.empty()) return;
        const glm::vec2 size(tex->size);
        const glm::vec2 margin =
            glm::max(glm::vec2(1.0f), size / glm::max(glm::vec2(r.w, r.h), glm::vec2(1.0f))) + 1.0f;
        const glm::vec4 f = ink_fractions(tex->ink, tex->size, margin);
        // On the screen a mirrored picture's ink lies on the other side.
        const glm::vec2 s0{mirror.x ? 1 - f.z : f.x, mirror.y ? 1 - f.w : f.y};
        const glm::vec2 s1{mirror.x ? 1 - f.x : f.z, mirror.y ? 1 - f.y : f.w};
        quad({p0.x + r.w * s0.x, p0.y + r.h * s0.y}, {p0.x + r.w * s1.x, p0.y + r.h * s1.y}, s0, s1);
        return;
      }
      quad(p0, p1, {0, 0}, {1, 1});
      return;
    case ui::FillMode::Horizontal:
      if (image.fill_origin() == 1)
        quad({p1.x - r.w * amount, p0.y}, p1, {1 - amount, 0}, {1, 1});
      else
        quad(p0, {p0.x + r.w * amount, p1.y}, {0, 0}, {amount, 1});
      return;
    case ui::FillMode::Vertical:
      if (image.fill_origin() == 1)  // from the top
        quad(p0, {p1.x, p0.y + r.h * amount}, {0, 0}, {1, amount});
      else
        quad({p0.x, p1.y - r.h * amount}, p1, {0, 1 - amount}, {1, 1});
      return;
    case ui::FillMode::Radial: {
      // A fan from the centre; angles in screen space (y down), so increasing angle turns clockwise.
      const float start[] = {kTwoPi / 4, 0, -kTwoPi / 4, kTwoPi / 2};  // bottom, right, top, left
      const float a0 = start[std::clamp(image.fill_origin(), 0, 3)];
      const float sweep = amount * kTwoPi * (image.fill_clockwise() ? 1.0f : -1.0f);
      const glm::vec2 c{r.x + r.w / 2, r.y + r.h / 2}, half{r.w / 2, r.h / 2};
      std::vector<float> angles;
      constexpr int kSteps = 64;
      for (int i = 0; i <= kSteps; ++i) angles.push_back(a0 + sweep * static_cast<float>(i) / kSteps);
      // The rectangle's corners, so the fan follows the edges exactly.
      for (int k = 0; k < 4; ++k) {
        const float corner = std::atan2(k < 2 ? half.y : -half.y, (k == 0 || k == 3) ? half.x : -half.x);
        for (int turn = -2; turn <= 2; ++turn) {
          const float a = corner + static_cast<float>(turn) * kTwoPi;
          if ((a - a0) * (a - (a0 + sweep)) < 0) angles.push_back(a);
        }
      }
      if (sweep > 0)
        std::sort(angles.begin(), angles.end());
      else
        std::sort(angles.begin(), angles.end(), std::greater<>());
      auto edge = [&](float a) {
        const glm::vec2 d{std::cos(a), std::sin(a)};
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
        const glm::vec2 p = c + d * std::min(tx, ty);
        return Vertex{p, uv({(p.x - r.x) / std::max(r.w, 1e-6f), (p.y - r.y) / std::max(r.h, 1e-6f)}), color};
      };
      const Vertex centre{c, {0.5f, 0.5f}, color};
      for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        batch_.triangle(centre, edge(angles[i]), edge(angles[i + 1]));
      return;
    }
  }
}

void UiRenderer::emit_warped(const ui::Image::Warp& warp, const PixelRect& r, glm::vec4 color,
                             glm::bvec2 mirror) {
  auto uv = [&](glm::vec2 t) { return glm::vec2(mirror.x ? 1 - t.x : t.x, mirror.y ? 1 - t.y : t.y); };
  // Picture points (y up) through the warp to pixels (y down); texture rows run top to bottom.
  auto vertex = [&](int i, int j) {
    const glm::vec2 at{static_cast<float>(i) / kWarpCells, static_cast<float>(j) / kWarpCells};
    const glm::vec2 to = warp(at);
    return Vertex{{r.x + to.x * r.w, r.y + (1 - to.y) * r.h}, uv({at.x, 1 - at.y}), color};
  };
  std::vector<Vertex> row(kWarpCells + 1), next(kWarpCells + 1);
  for (int i = 0; i <= kWarpCells; ++i) row[static_cast<std::size_t>(i)] = vertex(i, 0);
  for (int j = 1; j <= kWarpCells; ++j) {
    for (int i = 0; i <= kWarpCells; ++i) next[static_cast<std::size_t>(i)] = vertex(i, j);
    for (std::size_t i = 0; i < kWarpCells; ++i) {
      batch_.triangle(row[i], row[i + 1], next[i + 1]);
      batch_.triangle(row[i], next[i + 1], next[i]);
    }
    std::swap(row, next);
  }
}

// The pivot's y counts up from the bottom while pixels count down, hence 1 - p.y: a pivot y of 1
// lands on r.y, the top edge. An object without a RectTransform turns about its middle.
glm::vec2 UiRenderer::pivot_px(const engine::Object& o, const PixelRect& r) const {
  const auto* rt = o.get_component<ui::RectTransform>();
  const glm::vec2 p = rt ? rt->pivot() : glm::vec2(0.5f);
  return {r.x + p.x * r.w, r.y + (1 - p.y) * r.h};
}

int UiRenderer::draw_text(const std::vector<ui::TextRun>& runs, float scale, glm::vec2 box_min,
                          glm::vec2 box_size, ui::Alignment alignment, glm::vec2 centre, float turn,
                          FontStyle style, glm::vec2* laid_out) {
  if (runs.empty()) return 0;
  std::string all;
  for (const auto& r : runs) all += r.text;
  const Script script = script_of(all, han_);
  style = text_.fonts().style_for(script, all, style);
  FontMeasurer measurer(text_.fonts(), script, style);
  const TextLayout layout = layout_text(runs, scale, box_size, alignment, measurer);
  if (laid_out) *laid_out = layout.size;
  int drawn = 0;
  for (const PlacedText& p : layout.pieces) {
    if (p.color.a <= 0) continue;
    const Texture* t = text_.get(p.text, script, p.px, style);
    if (!t) continue;
    batch_.set_texture(t->id);
    const glm::vec2 at = glm::round(box_min + p.position);
    const std::size_t from = batch_.mark();
    batch_.quad(at, at + glm::vec2(t->size), {0, 0}, {1, 1}, p.color);
    if (turn != 0) batch_.rotate_since(from, centre, turn);
    ++drawn;
  }
  return drawn;
}

void UiRenderer::draw_item(const ui::DrawItem& item, const Mapping& m, double time_s) {
  engine::Object& o = *item.object;
  if (outside_its_view(item) && !o.get_component<ui::Dropdown>()) return;
  batch_.set_clip(item.clip ? std::optional<PixelRect>(rect_px(m, *item.clip)) : std::nullopt);
  const PixelRect r = rect_px(m, item.rect);
  const auto* image = o.get_component<ui::Image>();
  const auto* text = o.get_component<ui::Text>();
  // The object's scale (its own and its parents') sizes its text and may mirror its picture;
  // its turn about z turns its picture and text about its pivot.
  const glm::vec2 scale = image || text ? ui::frame_of(o).scale : glm::vec2(1.0f);
  const glm::vec3 up = o.transform().up();
  const float turn = std::atan2(-up.x, up.y);
  const bool turned = o.transform().forward().z < 0;  // a half turn about y: flying the other way
  if (image) {
    glm::vec4 tint(1.0f);
    if (const auto* button = o.get_component<ui::Button>()) {
      if (button->state() == ui::Button::State::Pressed)
        tint = kPressedTint;
      else if (button->state() == ui::Button::State::Disabled)
        tint = kDisabledTint;
    }
    draw_image(*image, r, tint, {(scale.x < 0) != turned, scale.y < 0}, m.scale * std::abs(scale.y),
               pivot_px(o, r), std::abs(turn) > 1e-4f ? turn : 0.0f);
  }
  if (text) {
    const float s = m.scale * std::abs(scale.y);
    const FontStyle style = text->display() ? FontStyle::Display : FontStyle::Body;
    // Each piece may change the texture (and flush), so a turned text turns piece by piece.
    const bool turned_text = std::abs(turn) > 1e-4f;
    glm::vec2 laid_out{0, 0};
    text_pieces_ +=
        draw_text(text->runs(), s, {r.x, r.y}, {r.w, r.h}, text->alignment(),
                  turned_text ? pivot_px(o, r) : glm::vec2{}, turned_text ? turn : 0.0f, style, &laid_out);
    if (report_overflow_) report_overflow(o, *text, r, laid_out, s);
  }
  if (const auto* field = o.get_component<ui::InputField>())
    draw_field(*field, r, item.clip ? std::optional(rect_px(m, *item.clip)) : std::nullopt, m, time_s);
  if (const auto* bar = o.get_component<ui::Scrollbar>()) {
    batch_.set_texture(0);
    const PixelRect h = rect_px(m, bar->handle_rect());
    const glm::vec4 col =
        bar->interactable() ? glm::vec4(0.45f, 0.47f, 0.52f, 0.9f) : glm::vec4(0.6f, 0.6f, 0.6f, 0.5f);
    batch_.quad({h.x, h.y}, {h.x + h.w, h.y + h.h}, {0, 0}, {1, 1}, col);
  }
}

void UiRenderer::report_overflow(const engine::Object& o, const ui::Text& text, const PixelRect& box,
                                 glm::vec2 laid_out, float px_per_unit) {
  // A line's height is a little more than its font size, so a box as tall as the font is enough.
  const float slack = 0.35f * static_cast<float>(text.font_size()) * px_per_unit;
  if (laid_out.x <= box.w + 1 && laid_out.y <= box.h + slack) return;
  const std::string key = o.path() + "\n" + text.text();
  if (!overflow_reported_.insert(key).second) return;
  std::fprintf(stderr, "text overflow: %s \"%s\" box %.0fx%.0f needs %.0fx%.0f\n", o.path().c_str(),
               text.text().c_str(), box.w, box.h, laid_out.x, laid_out.y);
}

// Text and caret are placed separately but must agree: both depend on the same measurer, pixel
// size and `lead`. `clip` is the item's own clip, narrowed while drawing overflowing text and put
// back at the end.
void UiRenderer::draw_field(const ui::InputField& field, const PixelRect& r, std::optional<PixelRect> clip,
                            const Mapping& m, double time_s) {
  const float pad = kFieldPaddingUnits * m.scale;
  const glm::vec2 box_min{r.x + pad, r.y}, box_size{std::max(0.0f, r.w - 2 * pad), r.h};
  const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(field.font_size()) * m.scale)));
  const Script script = script_of(field.text(), han_);
  FontMeasurer measurer(text_.fonts(), script);
  const glm::vec2 align = ui::alignment_fraction(field.alignment());
  const float full = measurer.width(field.text(), px);
  const float caret_w = std::max(1.0f, m.scale * 2);
  const float caret_x = caret_offset(field.text(), field.caret(), px, measurer);
  // One line: text wider than the field starts at its left edge, is cut at the field's edges
  // and, while edited, scrolls so that the caret stays in view.
  const bool overflows = full > box_size.x;
  // Box 100, text 150, caret 2 wide: a caret at 120 gives shift 22 and so ends exactly at the
  // right edge. A caret at 0 clamps to 0, and one at the end reaches the upper bound of 52. That
  // bound is positive only because the text overflows, which std::clamp needs.
  const float shift = overflows && field.editing()
                          ? std::clamp(caret_x + caret_w - box_size.x, 0.0f, full + caret_w - box_size.x)
                          : 0.0f;
  // Text that fits is aligned by draw_text itself; here `lead` repeats that alignment for the
  // caret.
  const float lead = overflows ? -shift : (box_size.x - full) * align.x;
  if (overflows) batch_.set_clip(intersect(clip, {box_min.x, box_min.y, box_size.x, box_size.y}));
  if (!field.text().empty()) {
    // A row-start alignment (same vertical place) in a box as wide as the text: no wrapping.
    const auto row_start = static_cast<ui::Alignment>(static_cast<int>(field.alignment()) / 3 * 3);
    // The extra pixel in the box width keeps rounding from making the layout wrap text that is
    // meant to stay on one line.
    text_pieces_ += overflows ? draw_text({{field.text(), field.color(), field.font_size()}}, m.scale,
                                          {box_min.x + lead, box_min.y}, {full + 1, box_size.y}, row_start)
                              : draw_text({{field.text(), field.color(), field.font_size()}}, m.scale,
                                          box_min, box_size, field.alignment());
  }
  // Shown for the first half of each second and hidden for the other. This stands outside the text
  // test above, so an empty field being edited has a caret too.
  if (field.editing() && std::fmod(time_s, 2 * kCaretBlinkS) < kCaretBlinkS) {
    const float x = box_min.x + lead + caret_x;
    const float lh = measurer.line_height(px);
    // Same vertical rule as in the text layout, with fraction 1 at the top, so the caret stands
    // level with the line.
    const float y = r.y + (r.h - lh) * (1 - align.y);
    batch_.set_texture(0);
    batch_.quad({x, y}, {x + caret_w, y + lh}, {0, 0}, {1, 1}, field.color());
  }
  if (overflows) batch_.set_clip(clip);
}

// Draws without the item's clip, so a list opened inside a scroll view is not cut off by it. The
// dark quad, 2 pixels larger on each side, goes first and remains visible as an outline round the
// white one.
void UiRenderer::draw_dropdown_list(const ui::Dropdown& dd, const Mapping& m) {
  batch_.set_clip(std::nullopt);
  const ui::Rect list = dd.list_rect();
  const PixelRect lr = rect_px(m, list);
  batch_.set_texture(0);
  batch_.quad({lr.x - 2, lr.y - 2}, {lr.x + lr.w + 2, lr.y + lr.h + 2}, {0, 0}, {1, 1},
              {0.3f, 0.3f, 0.33f, 1});
  batch_.quad({lr.x, lr.y}, {lr.x + lr.w, lr.y + lr.h}, {0, 0}, {1, 1}, {1, 1, 1, 1});
  // Used when no direct child has a Text; otherwise the first such child sets the size and colour
  // of the options.
  int font_size = 14;
  glm::vec4 color{0.196f, 0.196f, 0.196f, 1};
  for (const auto& child : dd.object().children())
    if (const auto* t = child->get_component<ui::Text>()) {
      font_size = t->font_size();
      color = t->color();
      break;
    }
  batch_.set_clip(lr);
  for (int i = 0; i < static_cast<int>(dd.options().size()); ++i) {
    const ui::Rect orc = dd.option_rect(i);
    // Options scrolled out of the list are skipped; those partly visible are cut by the clip set
    // above.
    if (orc.intersect(list).height <= 0) continue;
    const PixelRect p = rect_px(m, orc);
    if (i == dd.value()) {
      // Set again here because the text of an earlier option has changed the texture.
      batch_.set_texture(0);
      batch_.quad({p.x, p.y}, {p.x + p.w, p.y + p.h}, {0, 0}, {1, 1}, {0.8f, 0.88f, 1.0f, 1});
    }
    const float pad = kFieldPaddingUnits * m.scale;
    text_pieces_ += draw_text({{dd.options()[static_cast<std::size_t>(i)], color, font_size}}, m.scale,
                              {p.x + pad, p.y}, {p.w - 2 * pad, p.h}, ui::Alignment::MiddleLeft);
  }
  batch_.set_clip(std::nullopt);
}

void UiRenderer::fill_bars(const std::vector<ui::DrawItem>& items, const ui::Screen& screen) {
  constexpr const char* kBackdropName = "background";
  const ui::Rect vp = screen.viewport_px();
  if (vp.width >= screen.window_px.x - 0.5f) return;  // no bars
  const float window_w = screen.window_px.x;
  bool drawn = scene_in_bars_;
  for (const auto& item : items) {
    const engine::Object& o = *item.object;
    const auto* image = o.get_component<ui::Image>();
    if (!image) continue;
    const bool background =
        o.name() == kBackdropName && o.parent() && o.parent()->get_component<ui::Canvas>() != nullptr;
    if (!background && !image->backdrop()) continue;
    const glm::vec2 canvas_size = item.canvas ? item.canvas->size() : ui::kReferenceCanvasSize;
    const Mapping m{screen, canvas_size, vp.height / std::max(canvas_size.y, 1.0f)};
    const PixelRect r = rect_px(m, item.rect);
    if (r.w <= 0) continue;
    drawn = true;
    batch_.set_clip(std::nullopt);
    // Copies side by side, each mirrored against its neighbour, so their edges meet seamlessly.
    for (int k = 1; r.x - static_cast<float>(k - 1) * r.w > 0 || r.x + static_cast<float>(k) * r.w < window_w;
         ++k) {
      const bool mirrored = k % 2 == 1;
      for (const float x : {r.x - static_cast<float>(k) * r.w, r.x + static_cast<float>(k) * r.w})
        draw_image(*image, {x, r.y, r.w, r.h}, glm::vec4(1.0f), {mirrored, false}, m.scale, {}, 0);
    }
  }
  if (!drawn) return;
  // Dimmed, so the game's own column stands out.
  const float left = vp.x, right = vp.x + vp.width;
  batch_.set_texture(0);
  batch_.quad({0, 0}, {left, screen.window_px.y}, {0, 0}, {1, 1}, kBarShade);
  batch_.quad({right, 0}, {window_w, screen.window_px.y}, {0, 0}, {1, 1}, kBarShade);
}

void UiRenderer::draw(const engine::SceneManager& scenes, const ui::Screen& screen, double time_s) {
  text_pieces_ = 0;
  const std::vector<ui::DrawItem> items = ui::draw_list(scenes);
  const ui::Rect vp = screen.viewport_px();
  const auto mapping = [&](const ui::DrawItem& item) {
    const glm::vec2 canvas_size = item.canvas ? item.canvas->size() : ui::kReferenceCanvasSize;
    return Mapping{screen, canvas_size, vp.height / std::max(canvas_size.y, 1.0f)};
  };
  // What lies under the last opaque cover of the whole viewport (a screen's fade from black)
  // is neither drawn nor loaded now: its pictures load on the next frame.
  std::size_t first_seen = 0;
  for (std::size_t i = items.size(); i-- > 0;)
    if (covers_viewport(items[i], rect_px(mapping(items[i]), items[i].rect), vp)) {
      first_seen = i;
      break;
    }
  // A screen's pictures, decoded together the first time it is drawn.
  std::vector<std::string_view> hidden, sprites;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const auto* image = items[i].object->get_component<ui::Image>();
        image && !image->sprite().empty() && !outside_its_view(items[i]))
      (i < first_seen ? hidden : sprites).push_back(image->sprite());
  textures_.load_all(sprites);
  textures_.load_next_frame(hidden);
  fill_bars(items, screen);
  const ui::Dropdown* open = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i >= first_seen) draw_item(items[i], mapping(items[i]), time_s);
    if (const auto* dd = items[i].object->get_component<ui::Dropdown>(); dd && dd->expanded()) open = dd;
  }
  if (open) {
    const ui::Canvas* canvas = ui::canvas_of(open->object());
    const glm::vec2 canvas_size = canvas ? canvas->size() : ui::kReferenceCanvasSize;
    draw_dropdown_list(*open, {screen, canvas_size, vp.height / std::max(canvas_size.y, 1.0f)});
  }
  batch_.set_clip(std::nullopt);
  batch_.flush();
}

void UiRenderer::draw_overlay(const std::vector<OverlayLabel>& labels) {
  batch_.set_clip(std::nullopt);
  for (const auto& l : labels) {
    // A pale plate under the label, a little in from the window's edge, so dark text reads on
    // the navy headers and the dark sea alike.
    FontMeasurer measurer(text_.fonts(), script_of(l.text, han_));
    const float width = measurer.width(l.text, l.font_size_px);
    const glm::vec2 at{l.rect_px.x + kOverlayInsetPx, l.rect_px.y + kOverlayInsetPx};
    if (width > 0) {
      batch_.set_texture(0);
      batch_.quad(at, at + glm::vec2(width + 2 * kOverlayPadPx, measurer.line_height(l.font_size_px)), {0, 0},
                  {1, 1}, kOverlayPlate);
    }
    draw_text({{l.text, l.color, l.font_size_px}}, 1.0f, at + glm::vec2(kOverlayPadPx, 0),
              {l.rect_px.z, l.rect_px.w}, ui::Alignment::UpperLeft);
  }
  batch_.flush();
}

}  // namespace platform::sdl
