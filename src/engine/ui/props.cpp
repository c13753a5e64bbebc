// Typed, checked reading of widget properties from scene-file settings.
#include "engine/ui/props.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::ui {

namespace {

// Static so that it outlives the constructor: Props keeps a reference to its settings, and for
// null settings that reference points here.
const nlohmann::json& empty_object() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

bool is_number(const nlohmann::json& v) { return v.is_number() && !v.is_boolean(); }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool json_float(const nlohmann::json& value, float& out) {
  if (!is_number(value)) return false;
  const double d = value.get<double>();
  // The range is tested while the value is still a double, because converting one beyond the float
  // range is undefined; 1e39 is refused here.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return false;
  out = static_cast<float>(d);
  return true;
}

bool parse_hex_color(std::string_view text, glm::vec4& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  // Only whole pairs of digits get through, so text[i + 1] below stays in range and a short form
  // such as #FFF is refused.
  if (text.size() != 6 && text.size() != 8) return false;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = hex_digit(text[i]);
    const int lo = hex_digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // Two digits make one channel: in #FF8000 the pair 80 gives 8 * 16 + 0 = 128, and 128 / 255 is
    // about 0.502. With six digits the alpha slot is not reached and keeps its 1.
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Both branches are lvalues, so settings_ binds without a copy; the caller must keep the value it
// passed alive for as long as this object is used.
Props::Props(const nlohmann::json& settings) : settings_(settings.is_null() ? empty_object() : settings) {
  if (!settings_.is_object())
    throw std::invalid_argument("expected an object of properties, got " + settings_.dump());
}

void Props::fail(std::string_view key, const std::string& what) {
  throw std::invalid_argument("property \"" + std::string(key) + "\": " + what);
}

const nlohmann::json* Props::find(std::string_view key) {
  // The key is recorded even when the settings lack it, so finish() can list the optional keys
  // too. has() records nothing, so a key tested only there still counts as unknown.
  known_.emplace(key);
  auto it = settings_.find(key);
  return it == settings_.end() ? nullptr : &*it;
}

bool Props::has(std::string_view key) const { return settings_.contains(key); }

void Props::read(std::string_view key, std::string& out) {
  const auto* v = find(key);
  // An absent key leaves out untouched, which lets a widget pass a field that already holds its
  // default.
  if (!v) return;
  if (!v->is_string()) fail(key, "expected a text, got " + v->dump());
  out = v->get<std::string>();
}

void Props::read(std::string_view key, bool& out) {
  const auto* v = find(key);
  if (!v) return;
  if (!v->is_boolean()) fail(key, "expected true or false, got " + v->dump());
  out = v->get<bool>();
}

void Props::read(std::string_view key, int& out) {
  const auto* v = find(key);
  if (!v) return;
  if (is_number(*v)) {
    const double d = v->get<double>();
    // 3.0 passes as a whole number and 3.5 does not. The limits are tested on the double, before
    // the cast, so the cast cannot overflow.
    if (std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(d);
      return;
    }
  }
  fail(key, "expected a whole number (within the int range), got " + v->dump());
}

void Props::read(std::string_view key, float& out) {
  const auto* v = find(key);
  if (!v) return;
  if (!json_float(*v, out)) fail(key, "expected a number, got " + v->dump());
}

void Props::read(std::string_view key, float& out, float min, float max) {
  // Starting from out puts the current default through the range test too when the key is absent.
  // out is assigned only after the test, so a refused number does not reach it.
  float value = out;
  read(key, value);
  if (value < min || value > max)
    fail(key, "expected a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump() +
                  ", got " + nlohmann::json(value).dump());
  out = value;
}

void Props::read(std::string_view key, glm::vec2& out) {
  const auto* v = find(key);
  if (!v) return;
  glm::vec2 r;
  if (!v->is_array() || v->size() != 2 || !json_float((*v)[0], r.x) || !json_float((*v)[1], r.y))
    fail(key, "expected [x, y], got " + v->dump());
  out = r;
}

void Props::read(std::string_view key, glm::vec4& out) {
  const auto* v = find(key);
  if (!v) return;
  if (!v->is_array() || v->size() != 4) fail(key, "expected four numbers, got " + v->dump());
  glm::vec4 r;
  for (int i = 0; i < 4; ++i)
    if (!json_float((*v)[i], r[i])) fail(key, "expected four numbers, got " + v->dump());
  out = r;
}

void Props::read(std::string_view key, std::vector<std::string>& out) {
  const auto* v = find(key);
  if (!v) return;
  if (!v->is_array()) fail(key, "expected an array of texts, got " + v->dump());
  std::vector<std::string> items;
  for (const auto& item : *v) {
    if (!item.is_string()) fail(key, "expected an array of texts, got the element " + item.dump());
    items.push_back(item.get<std::string>());
  }
  out = std::move(items);
}

void Props::read_color(std::string_view key, glm::vec4& out) {
  const auto* v = find(key);
  if (!v) return;
  const std::string expected = "expected [r, g, b, a] from 0 to 1 or \"#RRGGBB\", got " + v->dump();
  if (v->is_string()) {
    if (!parse_hex_color(v->get<std::string>(), out)) fail(key, expected);
    return;
  }
  if (!v->is_array() || (v->size() != 3 && v->size() != 4)) fail(key, expected);
  glm::vec4 c{0, 0, 0, 1};
  for (std::size_t i = 0; i < v->size(); ++i) {
    float& channel = c[static_cast<int>(i)];
    if (!json_float((*v)[i], channel) || channel < 0 || channel > 1) fail(key, expected);
  }
  out = c;
}

void Props::finish() const {
  // Call this after the last read, since a key not yet read looks unknown. It stops at the first
  // such key.
  for (auto it = settings_.begin(); it != settings_.end(); ++it) {
    if (known_.contains(it.key())) continue;
    std::string list;
    for (const auto& k : known_) list += (list.empty() ? "" : ", ") + k;
    throw std::invalid_argument("unknown property \"" + it.key() + "\" (known: " + list + ")");
  }
}

}  // namespace engine::ui
