// ocean_value_setting: when the scene starts, sets the sky picture and the sea material's
// sun and deep-water colours from the sky-table row of the time of day and the chosen
// ground's depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game::sea {

class ocean_value_setting : public engine::Component {
 public:
  std::string_view type_name() const override { return "ocean_value_setting"; }
  // Settings: {"m": path of the sea's object (its renderer's material)}.
  void configure(const nlohmann::json& settings) override;
  void start() override;

  // A colour text ("#FF8000", "FF8000", "0x00000080"): RGB and optional alpha pairs after
  // every "0x" and "#" is removed, each 0..1; none when it is not 6 or 8 hex digits.
  static std::optional<glm::vec4> hexToColor(std::string_view hex);

  // Applies sky row `now_time` and ground row `selected_map` of the tables in variables.
  void apply(int now_time, int selected_map);

  engine::render::MaterialPtr m;

 private:
  void set_colour(std::string_view name, const std::string& text);
  std::string sea_path_;
};

}  // namespace game::sea
