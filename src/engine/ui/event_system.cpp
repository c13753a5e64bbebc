// Pointer events to presses, clicks, drags and selection; text entry into the selected field;
// the per-frame layout pass.
#include "engine/ui/event_system.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/frame.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

// Climbs from the object hit, so a press on a button's label reaches the button. Controls that are
// not interactable match too and keep the press from passing to a control further up.
Object* press_handler(Object* o) {
  for (; o; o = o->parent())
    if (o->get_component<Button>() || o->get_component<InputField>() || o->get_component<Dropdown>() ||
        o->get_component<Scrollbar>())
      return o;
  return nullptr;
}

// Looked up apart from the press handler, so a button inside a scroll view can take the press
// while the view takes the drag.
Object* drag_handler(Object* o) {
  for (; o; o = o->parent())
    if (o->get_component<ScrollRect>() || o->get_component<Scrollbar>()) return o;
  return nullptr;
}

bool interactable(const Object& o) {
  if (const auto* b = o.get_component<Button>()) return b->interactable();
  if (const auto* f = o.get_component<InputField>()) return f->interactable();
  if (const auto* d = o.get_component<Dropdown>()) return d->interactable();
  if (const auto* s = o.get_component<Scrollbar>()) return s->interactable();
  return false;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine_.add_system(*this);
  engine_.services().lend(*this);
}

// Undoes both registrations, so neither the engine nor of() can still reach this object once it is
// gone.
EventSystem::~EventSystem() {
  engine_.remove_system(*this);
  engine_.services().withdraw(*this);
}

EventSystem* EventSystem::of(const Engine& engine) { return engine.services().find<EventSystem>(); }

// The selection, the press and the open drop-down outlive single events, and operations may
// destroy their objects in between, hence the alive token beside the pointer. An object without a
// Widget gets no token.
EventSystem::Tracked EventSystem::track(Object* object) {
  Tracked t;
  if (!object) return t;
  t.object = object;
  if (auto* w = object->get_component<Widget>()) t.alive = w->alive_token();
  return t;
}

void EventSystem::set_screen(const Screen& screen) {
  screen_ = screen;
  fit_canvases();
}

void EventSystem::fit_canvases() {
  const glm::vec2 viewport = screen_.viewport_px().size();
  engine_.scenes().visit([&](Object& o) {
    if (auto* c = o.get_component<Canvas>(); c && is_root_canvas(o)) c->fit(viewport);
  });
}

Object* EventSystem::selected() const { return selected_.get(); }

void EventSystem::set_selected(Object* control) {
  Object* old = selected();
  // The old field's edit ends while it is still the selection. Selecting the same control again
  // does not end its edit.
  if (old && old != control)
    if (auto* field = old->get_component<InputField>()) field->end_edit();
  selected_ = track(control);
  if (control)
    if (auto* field = control->get_component<InputField>(); field && field->interactable())
      field->begin_edit();
}

Dropdown* EventSystem::open_dropdown() const {
  Object* o = dropdown_.get();
  if (!o) return nullptr;
  auto* d = o->get_component<Dropdown>();
  // A list closed elsewhere, as select_option does, leaves dropdown_ set; the expanded test is
  // what makes it count as closed.
  return d && d->expanded() && o->shown() ? d : nullptr;
}

// Builds the draw list anew on each call, so the hit reflects objects that an earlier event moved,
// showed or hid.
Object* EventSystem::object_at(glm::vec2 window_px) const {
  return hit_test(draw_list(engine_.scenes()), window_px, screen_);
}

std::optional<glm::vec2> EventSystem::to_canvas(const Object& object, glm::vec2 px) const {
  const Canvas* canvas = canvas_of(object);
  return window_to_canvas(px, screen_, canvas ? canvas->size() : kReferenceCanvasSize);
}

glm::vec2 EventSystem::to_canvas_delta(const Object& object, glm::vec2 delta_px) const {
  const Canvas* canvas = canvas_of(object);
  const glm::vec2 per = canvas_units_per_pixel(screen_, canvas ? canvas->size() : kReferenceCanvasSize);
  return {delta_px.x * per.x, -delta_px.y * per.y};  // window y runs down, canvas y up
}

void EventSystem::note_scripted_press(Object& control) {
  // Outside a frame the press has to wait, because the next on_input overwrites
  // pressed_this_frame_ and would lose it.
  if (engine_.in_frame())
    pressed_this_frame_ = true;
  else
    scripted_press_pending_ = true;
  set_selected(&control);
}

void EventSystem::on_input(Input& input) {
  pressed_this_frame_ = scripted_press_pending_;
  scripted_press_pending_ = false;
  // Refitted before the events, since hit-testing converts pixels with the canvas sizes.
  fit_canvases();
  for (const PointerEvent& e : input.pointer_events()) {
    // A single press_ is tracked, so events of other pointers are ignored.
    if (e.pointer_id != 0) continue;
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        pointer_down(e.position);
        break;
      case PointerEvent::Kind::Move:
        pointer_move(e.position);
        break;
      case PointerEvent::Kind::Up:
        pointer_up(e.position);
        break;
      case PointerEvent::Kind::Scroll:
        pointer_scroll(e.position, e.scroll);
        break;
    }
  }
  // Text comes after the pointer events, so what is typed in the frame of a press goes to the
  // field that press selected.
  feed_text(input);
}

void EventSystem::pointer_down(glm::vec2 px) {
  pressed_this_frame_ = true;
  // Without this the old button would stay held, and a held button ignores further presses.
  if (press_) pointer_up(press_->last_px);  // a press whose release never came
  Press press{px, px};

  // An open list takes the press before anything beneath it is hit-tested.
  if (Dropdown* dd = open_dropdown()) {
    const auto p = to_canvas(dd->object(), px);
    if (p && dd->list_rect().contains(*p)) {
      press.on_dropdown_list = true;
    } else {
      dd->close_list();  // a press outside the open list only closes it
      dropdown_ = {};
    }
    // Stored without a control even when the list was just closed, so the release does nothing.
    // Pressing the drop-down itself while its list is open therefore closes the list and does not
    // reopen it.
    press_ = press;
    return;
  }

  Object* hit = object_at(px);
  Object* control = press_handler(hit);
  press.control = track(control);
  press.drag = track(drag_handler(hit));
  press_ = press;

  // Pressing empty space or a disabled control clears the selection, which also ends a running
  // text edit.
  set_selected(control && interactable(*control) ? control : nullptr);
  if (!control) return;
  if (auto* button = control->get_component<Button>())
    button->pointer_down();
  else if (auto* bar = control->get_component<Scrollbar>())
    if (const auto p = to_canvas(*control, px)) bar->press_at(*p);
}

void EventSystem::drag_dropdown_list(glm::vec2 delta_px) {
  // Dragging up 30 pixels at 2 canvas units per pixel gives +60, which shows later options, so the
  // list follows the pointer.
  if (Dropdown* dd = open_dropdown()) dd->scroll_list(to_canvas_delta(dd->object(), delta_px).y);
}

void EventSystem::pointer_move(glm::vec2 px) {
  if (!press_) return;
  Press& press = *press_;
  const glm::vec2 delta_px = px - press.last_px;
  press.last_px = px;
  // Measured from where the press began, so a slow drag in small moves still passes the threshold.
  // Once dragging is set, moving back does not clear it.
  const bool beyond = glm::length(px - press.start_px) > kDragThresholdPx;

  if (press.on_dropdown_list) {
    if (beyond) press.dragging = true;
    if (press.dragging) drag_dropdown_list(delta_px);
    return;
  }

  Object* drag = press.drag.get();
  if (!press.dragging && beyond && drag) {
    press.dragging = true;
    Object* control = press.control.get();
    // The button gets its release now, without a click; the later pointer_up finds it no longer
    // held and reports nothing more. A scroll bar that handles both press and drag has nothing to
    // cancel.
    if (control && control != drag)
      if (auto* button = control->get_component<Button>()) button->cancel_press();
  }
  if (press.dragging) {
    // The dragged object may have been destroyed meanwhile; the rest of the press then has no
    // effect.
    if (!drag) return;
    const glm::vec2 d = to_canvas_delta(*drag, delta_px);
    if (auto* scroll = drag->get_component<ScrollRect>())
      scroll->drag_by(d);
    else if (auto* bar = drag->get_component<Scrollbar>())
      bar->drag_by(d);
    return;
  }
  // Going through press_handler keeps the button pressed while the pointer is over its label.
  if (Object* control = press.control.get())
    if (auto* button = control->get_component<Button>())
      button->pointer_over(press_handler(object_at(px)) == control);
}

void EventSystem::pointer_up(glm::vec2 px) {
  if (!press_) return;
  const Press press = *press_;
  // Cleared before operations run, so code they call finds no press in progress; the copy serves
  // the rest of this release.
  press_.reset();

  if (press.on_dropdown_list) {
    Dropdown* dd = open_dropdown();
    // Releasing after a drag leaves the list open with the value unchanged.
    if (!dd || press.dragging) return;
    const auto p = to_canvas(dd->object(), px);
    const int option = p ? dd->option_at(*p) : -1;
    if (option < 0) return;
    // Closed and forgotten before set_value, whose operations may destroy the drop-down; it is not
    // touched afterwards.
    dd->close_list();
    dropdown_ = {};
    dd->set_value(option);
    return;
  }

  Object* control = press.control.get();
  if (!control) return;
  const bool inside = press_handler(object_at(px)) == control;
  if (auto* button = control->get_component<Button>()) {
    // Called after a drag or outside the button too, since a reported press needs its release;
    // only the click is withheld.
    button->pointer_up(inside && !press.dragging);
  } else if (auto* dd = control->get_component<Dropdown>()) {
    if (inside && !press.dragging && dd->interactable()) {
      dd->open_list();
      // open_list does nothing without options, so the drop-down is tracked only if its list
      // really opened.
      if (dd->expanded()) dropdown_ = track(control);
    }
  }
}

void EventSystem::pointer_scroll(glm::vec2 px, float steps) {
  if (Dropdown* dd = open_dropdown()) {
    const auto p = to_canvas(dd->object(), px);
    // One step moves the list by one option, and positive steps go back toward the first.
    if (p && dd->list_rect().contains(*p)) dd->scroll_list(-steps * dd->item_height());
    // Returns even when the pointer is outside the list, so scroll views do not move while a list
    // is open.
    return;
  }
  // The nearest scroll view at or above the object hit takes the scroll; outer ones stay still.
  for (Object* o = object_at(px); o; o = o->parent())
    if (auto* scroll = o->get_component<ScrollRect>()) {
      scroll->scroll(steps);
      return;
    }
}

void EventSystem::feed_text(Input& input) {
  Object* o = selected();
  if (!o) return;
  auto* field = o->get_component<InputField>();
  if (!field || !field->interactable() || !field->editing() || !o->shown()) return;
  field->insert(input.text());
  for (EditKey key : input.edit_keys()) {
    // Inserted text or a key may end the edit, and the keys left over must not change the field
    // after that.
    if (!field->editing()) break;
    field->edit_key(key);
  }
}

void EventSystem::on_after_update() {
  if (Scene* scene = engine_.scenes().active()) apply_layout(scene->root());
  apply_layout(engine_.scenes().kept_root());
  // open_dropdown only ignores a hidden drop-down. Unless closed here, its list would be open
  // again when the object is next shown.
  if (Object* o = dropdown_.get(); o && !o->shown())
    if (auto* dd = o->get_component<Dropdown>()) dd->close_list();
}

}  // namespace engine::ui
