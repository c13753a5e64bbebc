// Text labels and alignment names.
#include "engine/ui/text.h"

#include <array>

#include "engine/ui/props.h"

namespace engine::ui {

namespace {
// A row left out would still compile: the ninth entry would be an empty name paired with
// UpperLeft. Names added here also belong in kAlignmentNames, which read_enum quotes in its error.
constexpr std::array<std::pair<std::string_view, Alignment>, 9> kAlignments{{
    {"upper_left", Alignment::UpperLeft},
    {"upper_center", Alignment::UpperCenter},
    {"upper_right", Alignment::UpperRight},
    {"middle_left", Alignment::MiddleLeft},
    {"middle_center", Alignment::MiddleCenter},
    {"middle_right", Alignment::MiddleRight},
    {"lower_left", Alignment::LowerLeft},
    {"lower_center", Alignment::LowerCenter},
    {"lower_right", Alignment::LowerRight},
}};
}  // namespace

glm::vec2 alignment_fraction(Alignment a) {
  const int i = static_cast<int>(a);
  // Relies on the enumerators running row by row from the top, three to a row. MiddleRight is 5:
  // column 5 % 3 = 2 gives x = 1, row 5 / 3 = 1 gives y = 0.5.
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

bool parse_alignment(std::string_view name, Alignment& out) {
  for (const auto& [n, a] : kAlignments)
    if (n == name) {
      out = a;
      return true;
    }
  return false;
}

void Text::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("text", text_);
  p.read_color("color", color_);
  p.read("font_size", font_size_);
  if (font_size_ <= 0) Props::fail("font_size", "must be positive");
  p.read_enum("alignment", alignment_, parse_alignment, kAlignmentNames);
  p.read("rich_text", rich_text_);
  p.read("raycast_target", raycast_target_);
  p.read("display", display_);
  // Throws for a key that was never read, so a new property must be read above this line.
  p.finish();
}

std::vector<TextRun> Text::runs() const {
  if (rich_text_) return parse_rich_text(text_, color_, font_size_);
  // Matches the rich-text branch, which yields no runs for empty text either.
  if (text_.empty()) return {};
  return {TextRun{text_, color_, font_size_}};
}

}  // namespace engine::ui
