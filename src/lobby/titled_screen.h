// titled_screen: a screen that shows a title and a few lines in the player's language, with a
// button back to the lobby labelled "Back" (string 40). The beginner course and the trip's
// result scene use it. Settings: "heading" (string number of the header's "header_title"),
// "title" (string number), "lines" (string numbers, one paragraph each) and "points" (true: the
// trip's points after string 34).
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game::lobby {

class titled_screen : public engine::Component {
 public:
  std::string_view type_name() const override { return "titled_screen"; }
  void configure(const nlohmann::json& settings) override;
  // Sets "header_title", "title", "body" and "back_btn"/"Text" under "Canvas".
  void start() override;

  int heading = -1;
  int title = -1;
  std::vector<int> lines;
  bool points = false;
};

}  // namespace game::lobby
