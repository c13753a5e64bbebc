// The UI's drawing order with clip rectangles, and hit-testing along it.
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <map>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Scroll views met on the way down: their viewports clip, their contents hold the rows.
struct ScrollViews {
  // Both lists work as stacks during walk, holding only the scroll views on the path down to the
  // current object.
  std::vector<const Object*> viewports;
  std::vector<const Object*> contents;
};

// Touching edges do not count: a row from y 0 to 40 and a view starting at y 40 share no height.
bool meets(const Rect& a, const Rect& b) {
  const Rect both = a.intersect(b);
  return both.width > 0 && both.height > 0;
}

void walk(Object& o, Canvas* canvas, const Frame& frame, std::optional<Rect> clip, ScrollViews& views,
          std::vector<DrawItem>& out) {
  // Added before the children, so a parent lies behind them. It carries the clip it was given: a
  // viewport is limited by outer scroll views but not by itself.
  out.push_back(DrawItem{&o, canvas, frame.canvas_rect(), clip});
  const std::size_t viewports_before = views.viewports.size();
  const std::size_t contents_before = views.contents.size();
  // Recorded before the search below, so an object that is its own scroll view's viewport clips
  // its children too.
  if (const auto* scroll = o.get_component<ScrollRect>()) {
    if (const Object* v = scroll->viewport()) views.viewports.push_back(v);
    if (const Object* c = scroll->content()) views.contents.push_back(c);
  }
  std::optional<Rect> child_clip = clip;
  if (std::find(views.viewports.begin(), views.viewports.end(), &o) != views.viewports.end()) {
    const Rect own = frame.canvas_rect();
    // Nested views narrow the clip: an outer view over y 0 to 600 and an inner one over 400 to 800
    // leave 400 to 600.
    child_clip = clip ? clip->intersect(own) : own;
  }
  // A list row wholly outside its scroll view is left out with everything on it, so a long
  // list costs what its rows in view cost.
  const bool rows =
      child_clip && std::find(views.contents.begin(), views.contents.end(), &o) != views.contents.end();
  for (std::size_t i = 0; i < o.children().size(); ++i) {
    Object& child = *o.children()[i];
    // Skipping a child here leaves out its whole subtree, which is why the child's own flag is
    // enough.
    if (!child.shown_self() || child.destroy_pending()) continue;
    const Frame f = child_frame(frame, child);
    // Only direct children of a content object are dropped this way; deeper objects are listed
    // even when clipped away entirely.
    if (rows && !meets(f.canvas_rect(), *child_clip)) continue;
    walk(child, canvas, f, child_clip, views, out);
  }
  // Forgets the scroll view found on this object, so that it does not affect siblings visited
  // later.
  views.viewports.resize(viewports_before);
  views.contents.resize(contents_before);
}

}  // namespace

std::vector<DrawItem> draw_list(const SceneManager& scenes) {
  std::vector<Object*> canvases;
  scenes.visit([&](Object& o) {
    if (is_root_canvas(o) && o.shown() && !o.destroy_pending()) canvases.push_back(&o);
  });
  // The sort must be stable, since canvases with equal sort order keep the order in which the
  // scenes were visited.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Object* a, const Object* b) {
    return a->get_component<Canvas>()->sort_order() < b->get_component<Canvas>()->sort_order();
  });
  std::vector<DrawItem> items;
  for (Object* c : canvases) {
    ScrollViews views;
    walk(*c, c->get_component<Canvas>(), canvas_frame(*c), std::nullopt, views, items);
  }
  return items;
}

bool is_hit_target(const Object& o) {
  if (const auto* image = o.get_component<Image>(); image && image->raycast_target()) return true;
  if (const auto* text = o.get_component<Text>(); text && text->raycast_target()) return true;
  return o.get_component<Button>() || o.get_component<InputField>() || o.get_component<Dropdown>() ||
         o.get_component<ScrollRect>() || o.get_component<Scrollbar>();
}

Object* hit_test(const std::vector<DrawItem>& items, glm::vec2 window_px, const Screen& screen) {
  // The point depends on the canvas size, so it is worked out once for each canvas. An empty
  // result is kept too and rules out all items of that canvas.
  std::map<const Canvas*, std::optional<glm::vec2>> points;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto found = points.find(it->canvas);
    if (found == points.end())
      found = points.emplace(it->canvas, window_to_canvas(window_px, screen, it->canvas->size())).first;
    const std::optional<glm::vec2>& p = found->second;
    if (!p || !it->rect.contains(*p) || (it->clip && !it->clip->contains(*p))) continue;
    // An object that contains the point but is no hit target lets the search go on to what lies
    // behind it.
    if (is_hit_target(*it->object)) return it->object;
  }
  return nullptr;
}

}  // namespace engine::ui
