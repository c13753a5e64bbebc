// The sea's look for the time of day and the ground: sky picture, sun and deep-water colours.
#include "sea/ocean_value_setting.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/colors.h"
#include "engine/core/component_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/renderers.h"
#include "engine/ui/image.h"
#include "state/variables.h"

namespace game::sea {

// Only the path is kept here; start looks up the object and takes its material, once the scene can
// be searched.
void ocean_value_setting::configure(const nlohmann::json& s) {
  static const engine::ComponentSettings<ocean_value_setting> kSettings(
      {engine::setting("m", &ocean_value_setting::sea_path_)});
  kSettings.apply(*this, s);
}

// Bytes become fractions of 255, so "FF8000" gives red 1, green about 0.502 and blue 0. Text that
// does not parse gives no colour, which set_colour reports.
std::optional<glm::vec4> ocean_value_setting::hexToColor(std::string_view hex) {
  const auto c = data::parse_hex_color(hex);
  if (!c) return std::nullopt;
  return glm::vec4(c->r, c->g, c->b, c->a) / 255.0f;
}

// A material assigned beforehand wins over the path. If the object or its renderer is missing, m
// stays null and apply still changes the sky.
void ocean_value_setting::start() {
  if (!m && !sea_path_.empty())
    if (engine::Object* sea = engine().scenes().find(sea_path_))
      if (auto* r = sea->get_component<engine::render::MeshRenderer>()) m = r->material;
  apply(variables.now_time, variables.selected_map);
}

// Uses m without a check, so the caller must have made sure it is set. Bad text logs a warning and
// leaves the previous colour in place.
void ocean_value_setting::set_colour(std::string_view name, const std::string& text) {
  if (auto c = hexToColor(text))
    m->params().set_vector(name, *c);
  else
    engine::Log::warn("ocean_value_setting: the sky table's colour \"" + text +
                      "\" is not 6 or 8 hex digits");
}

// The sky object comes first because it does not need m. A time outside the table changes nothing
// at all.
void ocean_value_setting::apply(int now_time, int selected_map) {
  if (now_time < 0 || now_time >= static_cast<int>(variables.skylist.size())) return;
  const SkyItem& sky = variables.skylist[static_cast<std::size_t>(now_time)];
  if (engine::Object* o = engine().scenes().find("sky")) {
    if (auto* image = o->get_component<engine::ui::Image>()) image->set_sprite(sky.sky_src);
    if (auto* r = o->get_component<engine::render::MeshRenderer>(); r && r->material)
      r->material->params().set_texture("_MainTex", sky.sky_src);
  }
  if (!m) return;
  auto& p = m->params();
  set_colour("wv_SunColor", sky.sun_color);
  p.set_float("wv_SunPow", static_cast<float>(sky.sun_power));
  p.set_float("wv_FresnelPow", sky.fresnel_pow);
  p.set_float("wv_DeepWaterIntensityHorizon", sky.deepwater_intensity_horizon);
  p.set_texture("wv_SkyMap", sky.sky_src);  // what the sea reflects
  // With no valid ground the sun, Fresnel and sky values above still stand; just the deep-water
  // colour keeps its old value.
  if (selected_map < 0 || selected_map >= static_cast<int>(variables.maplist.size())) return;
  const MapItem& ground = variables.maplist[static_cast<std::size_t>(selected_map)];
  // A level of 0.39 takes the first colour; exactly 0.4 already takes the second.
  set_colour("wv_DeepWaterColor", ground.water_level < 0.4f ? sky.deepwater_color1 : sky.deepwater_color2);
}

}  // namespace game::sea
