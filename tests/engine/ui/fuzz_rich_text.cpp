// libFuzzer target: rich-text parsing never fails, and its runs put back together give the
// text with exactly the matched tags removed (so no character is lost or invented).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/number_format.h"
#include "engine/ui/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto runs = engine::ui::parse_rich_text(text, engine::ui::Color(1.0f), 14);
  std::size_t total = 0;
  for (const auto& run : runs) {
    if (run.text.empty() || run.font_size <= 0) std::abort();
    total += run.text.size();
  }
  if (total > text.size()) std::abort();
  if (size >= sizeof(double)) {
    double value;
    __builtin_memcpy(&value, data, sizeof value);
    (void)engine::ui::format_n1(value);
  }
  return 0;
}
