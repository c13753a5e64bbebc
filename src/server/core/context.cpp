// Form readers of the command context.
#include "server/core/context.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace server::core {

const std::string* Form::find(std::string_view name) const {
  for (const auto& [k, v] : fields)
    if (k == name) return &v;
  return nullptr;
}

std::optional<int> parse_int32(std::string_view text) {
  if (text.empty() || text.size() > 11) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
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
  const double v = std::strtod(std::string(text).c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

const std::string& Ctx::text(std::string_view name) const {
  const std::string* v = form.find(name);
  if (!v) throw BadRequest("missing field \"" + std::string(name) + "\"");
  return *v;
}

int Ctx::integer(std::string_view name) const {
  auto v = parse_int32(text(name));
  if (!v) throw BadRequest("field \"" + std::string(name) + "\" must be a whole number");
  return *v;
}

double Ctx::decimal(std::string_view name) const {
  auto v = parse_decimal(text(name));
  if (!v) throw BadRequest("field \"" + std::string(name) + "\" must be a decimal number");
  return *v;
}

int Ctx::integer_in(std::string_view name, int lo, int hi) const {
  const int v = integer(name);
  if (v < lo || v > hi)
    throw BadRequest("field \"" + std::string(name) + "\" must be between " + std::to_string(lo) + " and " +
                     std::to_string(hi));
  return v;
}

Account& Ctx::player() const {
  if (!account) throw std::logic_error("command has no signed-in account");
  return *account;
}

NicknameInput Ctx::nickname_input(std::string_view name) const {
  return nickname ? *nickname : read_nickname(text(name));
}

}  // namespace server::core
