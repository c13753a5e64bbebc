// The birds of the fishing screen.
#include "fishing/effects/ani_object.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "fishing/rig_look.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr double kNewBirdEveryS = 90;
constexpr double kFrameEveryS = 0.1;
constexpr float kReferenceWidth = 720;  // canvas units
constexpr float kReferenceHeight = 1280;
constexpr float kOpenSkyTop = 1080;  // canvas height under the head-up display's top panels

// The cry of bird kind `a` under "SoundManager", or none.
const char* cry_of(int a) {
  // The number is the position in the order start() appends the kinds, not the number in the file
  // name: kind 2 has the pictures "bird3_" and the cry "bird2".
  if (a == 0 || a == 1) return "bird1";
  if (a == 2 || a == 3) return "bird2";
  if (a == 4) return "bird3";
  return nullptr;
}
}  // namespace

ani_object::ani_object() {
  expose("select_aniobj", [this] { select_aniobj(); });
  expose("ani_calc", [this] { ani_calc(); });
}

void ani_object::start() {
  bird_ = engine().scenes().find("bird");
  // Lit as the land under the trip's sky: white at noon, grey-blue at night.
  if (const SkyItem* sky = row_at(variables.skylist, variables.now_time))
    if (auto* image = bird_ ? bird_->get_component<engine::ui::Image>() : nullptr)
      image->set_color({glm::vec3(scenery_light(*sky)), image->color().a});
  for (const auto& [name, frames] : {std::pair{"bird1_", 23}, std::pair{"bird2_", 7}, std::pair{"bird3_", 6},
                                     std::pair{"bird4_", 5}, std::pair{"bird5_", 4}})
    variables.AniObj_list.push_back(AniObj{name, frames});
  ani_num = 0;
  any_name = "bird1_";
  frame_max = 23;
  speed = 10;
  engine().scheduler().invoke_repeating(*this, "select_aniobj", 0, kNewBirdEveryS);
  engine().scheduler().invoke_repeating(*this, "ani_calc", kFrameEveryS, kFrameEveryS);
}

void ani_object::fixed_update() {
  // The speed is positive in both directions, because a bird flying left has been turned by 180
  // degrees about y.
  if (bird_)
    bird_->transform().translate({speed * static_cast<float>(engine().clock().fixed_delta_time()), 0, 0});
}

void ani_object::select_aniobj() {
  if (variables.is_result_open || variables.AniObj_list.empty()) return;
  auto& random = engine().random();
  const int a = random.RandInt(0, static_cast<int>(variables.AniObj_list.size()));
  const AniObj& kind = variables.AniObj_list[static_cast<std::size_t>(a)];
  any_name = kind.file_name;
  frame_max = kind.frame_max;
  sprite_direction = random.U(-1, 1) > 0 ? 1 : -1;
  sprite_height = random.RandInt(20, 100);
  sprite_size = random.U(0.4f, 0.8f);
  speed = 30 * sprite_size;

  if (engine::Object* bird = bird_) {
    // The left or right screen edge, sprite_height screen pixels below the top of the sky the
    // head-up display leaves open (its panels cover the canvas's top 230 units), in the
    // canvas's reference units. The rect sits at the canvas origin, so this is where it flies.
    const float screen_h = static_cast<float>(engine().device().screen_height());
    const float units_per_pixel = screen_h > 0 ? kReferenceHeight / screen_h : 1;
    const float y = kOpenSkyTop - static_cast<float>(sprite_height) * units_per_pixel;
    const bool right = sprite_direction == 1;
    bird->transform().set_local_euler_angles({0, right ? 0.0f : 180.0f, 0});
    bird->transform().set_local_position({right ? 0.0f : kReferenceWidth, y, 0});
    bird->transform().set_local_scale(glm::vec3(sprite_size));
  }
  if (sprite_size > 0.6f)
    if (const char* cry = cry_of(a)) scenekit::restart_sound(engine(), cry);
}

void ani_object::ani_calc() {
  ani_num += 1;
  // Pictures count from 1. The test also covers a change of kind: from picture 20 to a kind with 5
  // pictures, 21 is above 5 and the count restarts at 1.
  if (ani_num > frame_max) ani_num = 1;
  scenekit::set_sprite(bird_, "2dmap/object/" + any_name + std::to_string(ani_num));
}

}  // namespace game::fishing
