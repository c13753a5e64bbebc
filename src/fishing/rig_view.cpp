// Drawing the float, rod and line over the sea, and keeping the scenery on the horizon.
#include "fishing/rig_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/rig_look.h"
#include "scenekit/objects.h"
#include "scenekit/tint.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr glm::vec2 kCanvas{720, 1280};   // reference canvas units
constexpr glm::vec2 kRodButt{30, 40};     // canvas point the rod turns about (its pivot)
constexpr float kRodBox = 420;            // the rod picture's size, canvas units
constexpr float kRodLowerDeg = 25;        // how much further down a lowered rod points
constexpr float kRodBowDeg = 12;          // the turn of a rod's butt-to-tip line at the breaking tension
constexpr float kLinePieceWidth = 100;    // width of a line piece's picture before scaling
constexpr float kSceneryHorizonY = 1010;  // canvas height the scenery's horizon is laid out at
constexpr float kSeaEdgeShare = 0.98f;    // of the far clip: where the drawn sea ends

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
  horizon_view_ = scenekit::canvas_child(engine(), "horizon_view");
  ripple_ = scenekit::canvas_child(engine(), "bite_ripple");
  line_pieces_.clear();
  if (line_)
    for (const auto& piece : line_->children()) line_pieces_.push_back(piece.get());

  line_light_ = float_light_ = glm::vec3(1);
  if (const SkyItem* sky = row_at(variables.skylist, variables.now_time)) {
    const glm::vec4 light = scenery_light(*sky);
    auto tint = [](engine::Object* o, glm::vec3 rgb) {
      if (auto* image = widget<engine::ui::Image>(o)) image->set_color({rgb, image->color().a});
    };
    for (const char* picture : {"horizon", "land", "sea_land"})
      tint(scenekit::canvas_child(engine(), std::string("horizon_view/2d_map/") + picture), glm::vec3(light));
    tint(rod_, glm::vec3(gear_light(*sky, kRodLift)));
    float_light_ = glm::vec3(gear_light(*sky, kFloatLift));
    line_light_ = glm::vec3(gear_light(*sky, kFloatLift));
  }
  if (const FloatItem* f = row_at(variables.floatlist, variables.my_float_index))
    scenekit::set_sprite(float_view_, f->src);
  const RodItem* rod = row_at(variables.rodlist, variables.my_rod_index);
  if (rod) scenekit::set_sprite(rod_, rod->src);
  rod_tip_ = rod_tip_distance(kRodBox, rod ? rod->road_height : 120) / kRodBox;
  if (rod)
    if (const auto sidecar = engine().resources().find(rod->src, {".tip"}))
      if (const auto share = rod_tip_share(engine::Resources::read_file(*sidecar))) rod_tip_ = *share;
}

void rig_view::update() {
  auto* controller = object().get_component<print_buoy_pos>();
  auto* camera = widget<engine::render::Camera>(camera_object_);
  if (!controller || !camera) return;

  // The scenery stands on the far edge of the drawn sea as the camera pitches.
  if (horizon_view_) {
    glm::vec3 ahead = camera_object_->transform().forward();
    ahead.y = 0;
    if (glm::length(ahead) > 0) {
      glm::vec3 far =
          camera_object_->transform().position() + glm::normalize(ahead) * camera->far_clip * kSeaEdgeShare;
      far.y = 0;
      const float horizon_y = camera->world_to_viewport_point(far).y * kCanvas.y;
      horizon_view_->transform().set_local_position({0, horizon_y - kSceneryHorizonY, 0});
    }
  }

  // The float where the camera sees it; during a bite, pulled under and bobbing hard.
  const glm::vec3 vp = camera->world_to_viewport_point(object().transform().position());
  glm::vec2 at = glm::vec2(vp.x, vp.y) * kCanvas;
  const bool biting = controller->pre_hit_now();
  const bool in_view = vp.z > 0 && !variables.is_result;
  const float into_bite = controller->hit_count_default_now() - controller->hit_count_now();
  scenekit::set_shown(ripple_, biting && in_view);
  if (biting && ripple_) {
    const glm::vec2 r = bite_ripple(into_bite);
    ripple_->transform().set_local_position({at.x, at.y, 0});
    ripple_->transform().set_local_scale({r.x, r.x, 1});
    scenekit::set_image_color(ripple_, {1, 1, 1, r.y});
  }
  if (biting) at.y -= bite_dip(into_bite);
  if (float_view_) float_view_->transform().set_local_position({at.x, at.y, 0});
  scenekit::set_image_color(float_view_, {float_light_, biting ? kFloatUnderAlpha : 1.0f});
  scenekit::set_shown(float_view_, in_view);

  // The rod, lowered from its rest direction as the rod angle drops, and bowed toward the fish
  // by the line's tension while one is on: its tip pulled round up to kRodBowDeg.
  const float tension =
      controller->is_hit_now() && controller->line_gage_max_now() > 0
          ? std::clamp(controller->line_gage_now() / controller->line_gage_max_now(), 0.0f, 1.0f)
          : 0.0f;
  const float lower = (90 - controller->rod_angle_now()) / 90 * kRodLowerDeg;
  const RodBow bow = rod_bow(tension * kRodBowDeg, rod_tip_);
  if (rod_) {
    rod_->transform().set_local_euler_angles({0, 0, -lower});
    if (auto* image = widget<engine::ui::Image>(rod_))
      image->set_warp(bow.tip_turn > 0
                          ? engine::ui::Image::Warp([bow](glm::vec2 p) { return bow_point(bow, p); })
                          : engine::ui::Image::Warp());
  }
  const glm::vec2 from_pivot = (bowed_tip(bow) - glm::vec2(kRodPivotShare)) * kRodBox;
  const float turn = glm::radians(-lower), c = std::cos(turn), s = std::sin(turn);
  const glm::vec2 tip =
      kRodButt + glm::vec2(c * from_pivot.x - s * from_pivot.y, s * from_pivot.x + c * from_pivot.y);
  place_line(*controller, tip, at, in_view);
}

void rig_view::place_line(const print_buoy_pos& c, glm::vec2 tip, glm::vec2 to, bool shown) {
  scenekit::set_shown(line_, shown);
  if (!line_ || !shown || line_pieces_.empty()) return;
  const float slack = line_slackness(c.is_hit_now(), c.line_gage_now(), c.line_gage_max_now(), c.remain_now(),
                                     c.rod_lift_now());
  const auto points = line_points(tip, to, slack);
  const float alpha = 0.95f - 0.5f * slack;  // a slack line is fainter
  for (std::size_t i = 0; i < line_pieces_.size(); ++i) {
    engine::Object* piece = line_pieces_[i];
    if (i + 1 >= points.size()) {
      scenekit::hide(piece);
      continue;
    }
    const glm::vec2 a = points[i], span = points[i + 1] - a;
    scenekit::show(piece);
    piece->transform().set_local_position({a.x, a.y, 0});
    piece->transform().set_local_euler_angles({0, 0, glm::degrees(std::atan2(span.y, span.x))});
    // A hair longer than the span so the pieces meet without a gap at the bends.
    piece->transform().set_local_scale({(std::hypot(span.x, span.y) + 1) / kLinePieceWidth, 1, 1});
    scenekit::set_image_color(piece, {line_light_, alpha});
  }
}

}  // namespace game::fishing
