// The decoded form, the strict number readers, and the command context's account.
#include "server/core/context.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace server::core {

// Names are compared exactly and the first match wins, so a field sent twice reads as its first
// value. The pointer refers into `fields` and dangles once that vector changes.
const std::string* Form::find(std::string_view name) const {
  for (const auto& [k, v] : fields)
    if (k == name) return &v;
  return nullptr;
}

std::optional<int> parse_int32(std::string_view text) {
  // Eleven characters fit the longest value, "-2147483648".
  if (text.empty() || text.size() > 11) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number out of range sets `ec`; trailing text such as the "x" in "12x" leaves `ptr` short of
  // the end.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parse_decimal(std::string_view text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  std::size_t i = 0;
  if (text[0] == '-') i = 1;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      return std::nullopt;
  }
  if (!digits) return std::nullopt;
  // The scan let through only digits, one point and a leading minus, so strtod never meets an
  // exponent, "inf" or "nan" here; ".5" and "5." pass, "-" and "." do not.
  const double v = std::strtod(std::string(text).c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

Account& Ctx::player() const {
  if (!account) throw std::logic_error("command has no signed-in account");
  return *account;
}

}  // namespace server::core
