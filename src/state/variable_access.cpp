// The by-name field table of game::variables: one reader and (where writable) one writer per
// field, in record order, with the text forms of variable_access.h.
#include "state/variable_access.h"
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "state/variables.h"

namespace game {
namespace {

// Reaches the members of the shared variables object by name, as text or as a typed value.
// fields() builds one table of Field entries, and the make_field overload picked by a member's
// type decides how it is printed, parsed and exported. read_variable and write_variable find the
// entry by name and run its function, while variable_values and variable_names walk the table in
// its order. A writer that cannot parse its text returns false and leaves the member unchanged.
struct Field {
  std::string_view name;
  std::function<std::optional<std::string>(const Variables&)> read;
  std::function<bool(Variables&, std::string_view)> write;  // empty = read only
  std::function<VariableValue(const Variables&)> value;
};

std::string int_text(int value) { return std::to_string(value); }

// to_chars gives the shortest text that reads back as the same float, so 0.1f becomes "0.1" where
// std::to_string would give "0.100000".
std::string float_text(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
  return std::string(buffer, result.ptr);
}

// Stricter than element_int: "12" is accepted, but "+12", " 12", "12a", an empty text and a value
// outside int's range all give no value instead of 0.
std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> parse_float(std::string_view text) {
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of the
  // state.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Accepts exactly the two words the bool reader produces; "1" or "True" is refused.
std::optional<bool> parse_bool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// An empty list gives no text, while a list holding one empty string gives an empty text, so the
// two stay distinct.
template <typename Parts, typename ToText>
std::optional<std::string> join_with_comma(const Parts& parts, ToText to_text) {
  if (parts.empty()) return std::nullopt;
  std::string text;
  bool first = true;
  for (const auto& part : parts) {
    // A flag is used instead of testing whether text is empty, because an empty first part still
    // needs its comma: "" and "b" join to ",b".
    if (!first) text += ',';
    first = false;
    text += to_text(part);
  }
  return text;
}

// The functions capture the pointer to the member, not an object, so they work on whichever
// Variables they are handed.
Field make_field(std::string_view name, int Variables::*member) {
  return {name, [member](const Variables& v) -> std::optional<std::string> { return int_text(v.*member); },
          [member](Variables& v, std::string_view text) {
            const auto value = parse_int(text);
            if (value) v.*member = *value;
            return value.has_value();
          },
          [member](const Variables& v) -> VariableValue { return v.*member; }};
}

Field make_field(std::string_view name, float Variables::*member) {
  return {name, [member](const Variables& v) -> std::optional<std::string> { return float_text(v.*member); },
          [member](Variables& v, std::string_view text) {
            const auto value = parse_float(text);
            if (value) v.*member = *value;
            return value.has_value();
          },
          [member](const Variables& v) -> VariableValue { return v.*member; }};
}

// Reads as the same words parse_bool takes, so a value that was read can be written back.
Field make_field(std::string_view name, bool Variables::*member) {
  return {name,
          [member](const Variables& v) -> std::optional<std::string> { return v.*member ? "true" : "false"; },
          [member](Variables& v, std::string_view text) {
            const auto value = parse_bool(text);
            if (value) v.*member = *value;
            return value.has_value();
          },
          [member](const Variables& v) -> VariableValue { return v.*member; }};
}

// Any text is valid here, the empty one included, so writing cannot fail. The value is wrapped in
// an optional, which gives plain and optional strings the same type inside VariableValue.
Field make_field(std::string_view name, std::string Variables::*member) {
  return {name, [member](const Variables& v) -> std::optional<std::string> { return v.*member; },
          [member](Variables& v, std::string_view text) {
            v.*member = std::string(text);
            return true;
          },
          [member](const Variables& v) -> VariableValue { return std::optional<std::string>(v.*member); }};
}

// An unset member reads as no text. Writing always sets it, even to an empty string, so it cannot
// be made unset again by name.
Field make_field(std::string_view name, std::optional<std::string> Variables::*member) {
  return {name, [member](const Variables& v) { return v.*member; },
          [member](Variables& v, std::string_view text) {
            v.*member = std::string(text);
            return true;
          },
          [member](const Variables& v) -> VariableValue { return v.*member; }};
}

// For a list of strings this overload and the Row template below match equally well, and the
// non-template one wins; without it such lists would show only their length. The comma is not
// escaped, so one element "a,b" that is read and written back becomes two.
Field make_field(std::string_view name, std::vector<std::string> Variables::*member) {
  return {name,
          [member](const Variables& v) {
            return join_with_comma(v.*member, [](const std::string& part) { return part; });
          },
          [member](Variables& v, std::string_view text) {
            v.*member = engine::split(text, ',');
            return true;
          },
          [member](const Variables& v) -> VariableValue { return v.*member; }};
}

Field make_field(std::string_view name, std::array<float, 12> Variables::*member) {
  return {name, [member](const Variables& v) { return join_with_comma(v.*member, float_text); },
          [member](Variables& v, std::string_view text) {
            const std::vector<std::string> parts = engine::split(text, ',');
            // The numbers are gathered in a local array and assigned only after all twelve have
            // parsed, so a bad last part leaves the member as it was.
            std::array<float, 12> values{};
            // The count must match before the loop, which uses the index of each part in values.
            // Eleven or thirteen parts are refused.
            if (parts.size() != values.size()) return false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
              const auto value = parse_float(parts[i]);
              if (!value) return false;
              values[i] = *value;
            }
            v.*member = values;
            return true;
          },
          [member](const Variables& v) -> VariableValue {
            // Copied into a vector, so the exported value does not carry the array's fixed size in
            // its type.
            return std::vector<float>((v.*member).begin(), (v.*member).end());
          }};
}

// Lists of records: their length, read only.
template <typename Row>
Field make_field(std::string_view name, std::vector<Row> Variables::*member) {
  // The empty braces in third place make an empty write function, which marks the field as read
  // only. A list of three records reads as "3".
  return {name,
          [member](const Variables& v) -> std::optional<std::string> {
            return std::to_string((v.*member).size());
          },
          {},
          [member](const Variables& v) -> VariableValue { return RowCount{(v.*member).size()}; }};
}

// The name is the member's own spelling turned into text, so renaming a member also changes the
// name callers must use.
#define SALTLINE_FIELD(name) make_field(#name, &Variables::name)

// The table is built on the first call and lives until the program ends, which keeps the pointers
// from find_field valid. A member is reachable by name only if it has a line here, and its type
// must fit one of the make_field overloads or the line will not compile.
const std::vector<Field>& fields() {
  static const std::vector<Field> table = {
      SALTLINE_FIELD(fishlist),
      SALTLINE_FIELD(fishlist_now),
      SALTLINE_FIELD(maplist),
      SALTLINE_FIELD(skylist),
      SALTLINE_FIELD(rodlist),
      SALTLINE_FIELD(floatlist),
      SALTLINE_FIELD(weightlist),
      SALTLINE_FIELD(hooklist),
      SALTLINE_FIELD(tutorial_list),
      SALTLINE_FIELD(tutorial_1_max),
      SALTLINE_FIELD(tutorial_2_max),
      SALTLINE_FIELD(stringlist),
      SALTLINE_FIELD(countrylist),
      SALTLINE_FIELD(selected_map),
      SALTLINE_FIELD(selected_map_pos),
      SALTLINE_FIELD(now_time),
      SALTLINE_FIELD(tide_power),
      SALTLINE_FIELD(wind_speed),
      SALTLINE_FIELD(base_bait),
      SALTLINE_FIELD(trip_seed),
      SALTLINE_FIELD(prehit_count),
      SALTLINE_FIELD(target_fish_index),
      SALTLINE_FIELD(target_fish_count),
      SALTLINE_FIELD(get_point),
      SALTLINE_FIELD(fish_point),
      SALTLINE_FIELD(total_point),
      SALTLINE_FIELD(notice_no),
      SALTLINE_FIELD(catching_info),
      SALTLINE_FIELD(fish12_catch_rate),
      SALTLINE_FIELD(is_log),
      SALTLINE_FIELD(version),
      SALTLINE_FIELD(server_addres),
      SALTLINE_FIELD(user_index),
      SALTLINE_FIELD(nickname),
      SALTLINE_FIELD(my_coin),
      SALTLINE_FIELD(my_reward),
      SALTLINE_FIELD(rank_bonus),
      SALTLINE_FIELD(country),
      SALTLINE_FIELD(lang_type),
      SALTLINE_FIELD(owned_rod),
      SALTLINE_FIELD(owned_rod_lv),
      SALTLINE_FIELD(owned_float),
      SALTLINE_FIELD(owned_weight),
      SALTLINE_FIELD(owned_hook),
      SALTLINE_FIELD(owned_etc),
      SALTLINE_FIELD(my_rod_index),
      SALTLINE_FIELD(my_waterlevel),
      SALTLINE_FIELD(my_float_index),
      SALTLINE_FIELD(my_weight_index),
      SALTLINE_FIELD(my_hook_index),
      SALTLINE_FIELD(fb_check),
      SALTLINE_FIELD(tw_check),
      SALTLINE_FIELD(gp_check),
      SALTLINE_FIELD(beginner_check),
      SALTLINE_FIELD(catched_fish),
      SALTLINE_FIELD(old_catched_fish),
      SALTLINE_FIELD(is_new_fish),
      SALTLINE_FIELD(catched_fish_count),
      SALTLINE_FIELD(delete_float_index),
      SALTLINE_FIELD(delete_weight_index),
      SALTLINE_FIELD(delete_hook_index),
      SALTLINE_FIELD(is_del_float),
      SALTLINE_FIELD(is_del_weight),
      SALTLINE_FIELD(is_del_hook),
      SALTLINE_FIELD(AniObj_list),
      SALTLINE_FIELD(is_result),
      SALTLINE_FIELD(is_result_open),
      SALTLINE_FIELD(is_ingame),
      SALTLINE_FIELD(competition_info),
      SALTLINE_FIELD(competition_old),
      SALTLINE_FIELD(get_rankinfo),
      SALTLINE_FIELD(boat_remain_day),
      SALTLINE_FIELD(boat_remain_time),
      SALTLINE_FIELD(boat_fee),
      SALTLINE_FIELD(chat_index),
      SALTLINE_FIELD(chat_saved),
      SALTLINE_FIELD(maillist),
      SALTLINE_FIELD(mail_index),
      SALTLINE_FIELD(new_mail),
      SALTLINE_FIELD(ranklist),
      SALTLINE_FIELD(rank_remain_day),
      SALTLINE_FIELD(rank_remain_time),
      SALTLINE_FIELD(hoflist),
      SALTLINE_FIELD(this_year),
      SALTLINE_FIELD(recently_record),
      SALTLINE_FIELD(assist),
      SALTLINE_FIELD(vip_info),
      SALTLINE_FIELD(announcer_list),
      SALTLINE_FIELD(is_open_reroll),
      SALTLINE_FIELD(is_sound),
      SALTLINE_FIELD(is_vibration),
      SALTLINE_FIELD(is_popup),
      SALTLINE_FIELD(error_type),
      SALTLINE_FIELD(is_setting_error),
      SALTLINE_FIELD(is_reboot),
      SALTLINE_FIELD(selected_item1_pos),
      SALTLINE_FIELD(selected_item2_pos),
      SALTLINE_FIELD(selected_item3_pos),
      SALTLINE_FIELD(selected_item4_pos),
      SALTLINE_FIELD(selected_item5_pos),
  };
  return table;
}

#undef SALTLINE_FIELD

// Compares entry by entry, and the match is exact, including case. An unknown name gives null,
// which the callers below test for.
const Field* find_field(std::string_view name) {
  for (const Field& field : fields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace

// No text can mean an unknown name, an unset optional string or an empty list; has_variable tells
// the first case from the others.
std::optional<std::string> read_variable(std::string_view name) {
  const Field* field = find_field(name);
  return field ? field->read(variables) : std::nullopt;
}

bool write_variable(std::string_view name, std::string_view text) {
  const Field* field = find_field(name);
  // The order of the tests matters: calling an empty write function would throw
  // std::bad_function_call. False therefore stands for an unknown name, a read-only field or a
  // text that does not parse.
  return field && field->write && field->write(variables, text);
}

bool has_variable(std::string_view name) { return find_field(name) != nullptr; }

// Names and values come in table order. The names are views of string literals made by the macro,
// so they stay valid after the call.
std::vector<std::pair<std::string_view, VariableValue>> variable_values() {
  std::vector<std::pair<std::string_view, VariableValue>> values;
  for (const Field& field : fields()) values.emplace_back(field.name, field.value(variables));
  return values;
}

// Gives the same order as variable_values, so entries at equal positions belong together.
std::vector<std::string_view> variable_names() {
  std::vector<std::string_view> names;
  for (const Field& field : fields()) names.push_back(field.name);
  return names;
}

}  // namespace game
