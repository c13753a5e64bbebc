// Reads a UI widget's properties from its scene-file settings, checking types and ranges and
// refusing keys the widget does not know. Problems are thrown as std::invalid_argument saying
// which property is wrong and what it should be.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine::ui {

class Props {
 public:
  // `settings` must be an object (null counts as empty).
  explicit Props(const nlohmann::json& settings);

  bool has(std::string_view key) const;
  void read(std::string_view key, std::string& out);
  void read(std::string_view key, bool& out);
  void read(std::string_view key, int& out);
  void read(std::string_view key, float& out);
  // A number within [min, max].
  void read(std::string_view key, float& out, float min, float max);
  void read(std::string_view key, glm::vec2& out);
  // [a, b, c, d] numbers.
  void read(std::string_view key, glm::vec4& out);
  void read(std::string_view key, std::vector<std::string>& out);
  // [r, g, b(, a)] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
  void read_color(std::string_view key, glm::vec4& out);
  // A name turned into a value by `parse`; `choices` lists the names for the error.
  template <class E, class Parse>
  void read_enum(std::string_view key, E& out, Parse parse, std::string_view choices) {
    std::string name;
    if (!find(key)) return;
    read(key, name);
    if (!parse(name, out)) fail(key, "\"" + name + "\" is not one of " + std::string(choices));
  }
  // Throws when a key was never read.
  void finish() const;

  [[noreturn]] static void fail(std::string_view key, const std::string& what);

 private:
  const nlohmann::json* find(std::string_view key);

  const nlohmann::json& settings_;
  std::set<std::string, std::less<>> known_;
};

// A JSON number as a float; false when it is not a number or lies outside the float range.
bool json_float(const nlohmann::json& value, float& out);

// "#RRGGBB" or "#RRGGBBAA" (either case) to a colour; false when malformed.
bool parse_hex_color(std::string_view text, glm::vec4& out);

}  // namespace engine::ui
