// Drawing the float, rod and line over the sea.
#include "fishing/rig_view.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "fishing/print_buoy_pos.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr glm::vec2 kCanvas{720, 1280};  // reference canvas units
constexpr glm::vec2 kRodButt{30, 40};    // canvas point the rod turns about (its pivot, the butt)
constexpr float kRodLength = 475;        // butt to tip, canvas units (the 420 picture's diagonal x 0.8)
constexpr float kRodRestDeg = 45;        // direction of the raised rod, degrees from +x
constexpr float kRodLowerDeg = 25;       // how much further down a lowered rod points
constexpr float kLineWidth = 100;        // width of the line picture before scaling

template <class T>
T* widget(engine::Object* o) {
  return o ? o->get_component<T>() : nullptr;
}
}  // namespace

void rig_view::start() {
  camera_object_ = engine().scenes().find("Ocean Camera");
  float_view_ = scenekit::canvas_child(engine(), "float_view");
  rod_ = scenekit::canvas_child(engine(), "rod");
  line_ = scenekit::canvas_child(engine(), "fishing_line");
  const int slot = variables.now_time;
  if (slot >= 0 && static_cast<std::size_t>(slot) < variables.skylist.size())
    scenekit::set_sprite(scenekit::canvas_child(engine(), "sky"),
                         variables.skylist[static_cast<std::size_t>(slot)].sky_src);
  if (const int f = variables.my_float_index;
      f >= 0 && static_cast<std::size_t>(f) < variables.floatlist.size())
    scenekit::set_sprite(float_view_, variables.floatlist[static_cast<std::size_t>(f)].src);
  if (const int r = variables.my_rod_index; r >= 0 && static_cast<std::size_t>(r) < variables.rodlist.size())
    scenekit::set_sprite(rod_, variables.rodlist[static_cast<std::size_t>(r)].src);
}

void rig_view::update() {
  auto* controller = object().get_component<print_buoy_pos>();
  auto* camera = widget<engine::render::Camera>(camera_object_);
  if (!controller || !camera) return;

  // The float where the camera sees it.
  const glm::vec3 vp = camera->world_to_viewport_point(object().transform().position());
  const glm::vec2 at = glm::vec2(vp.x, vp.y) * kCanvas;
  if (float_view_) float_view_->transform().set_local_position({at.x, at.y, 0});
  scenekit::set_shown(float_view_, vp.z > 0 && !variables.is_result);

  // The rod, lowered from its rest direction as the rod angle drops.
  const float lower = (90 - controller->rod_angle_now()) / 90 * kRodLowerDeg;
  if (rod_) rod_->transform().set_local_euler_angles({0, 0, -lower});
  const float dir = glm::radians(kRodRestDeg - lower);
  const glm::vec2 tip = kRodButt + kRodLength * glm::vec2(std::cos(dir), std::sin(dir));

  // The line from the tip to the float.
  engine::Object* line = line_;
  if (!line) return;
  const glm::vec2 span = at - tip;
  line->transform().set_local_position({tip.x, tip.y, 0});
  line->transform().set_local_euler_angles({0, 0, glm::degrees(std::atan2(span.y, span.x))});
  line->transform().set_local_scale({glm::length(span) / kLineWidth, 1, 1});
  const bool taut = controller->remain_now() <= 0.01f || controller->is_hit_now();
  if (auto* image = widget<engine::ui::Image>(line)) image->set_color({1, 1, 1, taut ? 0.95f : 0.45f});
  scenekit::set_shown(line, vp.z > 0 && !variables.is_result);
}

}  // namespace game::fishing
