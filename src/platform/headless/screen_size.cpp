// Parsing of "WIDTHxHEIGHT" screen sizes.
#include "platform/headless/screen_size.h"

#include <charconv>

namespace platform::headless {

namespace {
// Cuts the text at its first "x" and reads each half as one side, giving no size when either half
// fails. In "720x1280x2" the second half is "1280x2", which is refused for the text left after its
// number.
constexpr int kMaxSidePx = 16384;

std::optional<int> parse_side(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number too large for an int is reported through ec, so the range test sees only values that
  // were really read.
  if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > kMaxSidePx) return std::nullopt;
  return value;
}
}  // namespace

std::optional<ScreenSize> parse_screen_size(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto w = parse_side(text.substr(0, x));
  auto h = parse_side(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return ScreenSize{*w, *h};
}

}  // namespace platform::headless
