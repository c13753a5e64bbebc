// Screen sizes written as "WIDTHxHEIGHT" in pixels ("720x1280"), as options give them.
#pragma once

#include <optional>
#include <string_view>

namespace platform::headless {

struct ScreenSize {
  int width_px = 720;
  int height_px = 1280;
  bool operator==(const ScreenSize&) const = default;
};

// "720x1280" -> {720, 1280}; nullopt unless both are whole numbers from 1 to 16384.
std::optional<ScreenSize> parse_screen_size(std::string_view text);

}  // namespace platform::headless
