// The trip record's text form and the recorder.
#include "rules/trip_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"

namespace rules {
namespace {

// Parses a whole piece or nothing: from_chars must stop exactly at the end of the text, so "12x"
// gives nullopt, as do an empty piece, a leading space or plus sign, and a value too large for T.
// With an unsigned T, such as the seed's, a minus sign is refused too.
template <typename T>
std::optional<T> number(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Guards the cast from a raw character to TripInputKind while decoding. A kind added to the enum
// must be listed here as well, or records holding it are written but refused when read back.
bool known_kind(char c) {
  switch (static_cast<TripInputKind>(c)) {
    case TripInputKind::Cast:
    case TripInputKind::Strike:
    case TripInputKind::ReelPress:
    case TripInputKind::ReelRelease:
    case TripInputKind::Net:
    case TripInputKind::Landed:
      return true;
  }
  return false;
}

// Nine significant digits are enough for any finite float to read back as the same value; 1.2f,
// for example, becomes "1.20000005".
std::string float_text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// Takes a std::string because strtof needs a terminated buffer. The finite check turns away "inf",
// "nan" and numbers that overflow to infinity.
std::optional<float> float_number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Fourteen single numbers, the three flags sharing one of them, then the twelve catch rates.
constexpr std::size_t kConditionCount = 14 + 12;

// The order written here is the order decode_conditions picks apart by position, so a new field
// means changing both functions and kConditionCount together. Commas separate the numbers because
// the floats contain dots.
std::string encode_conditions(const TripConditions& c) {
  // One bit per flag: the big fish perk and the target perk without the charm give 1 + 4 = 5.
  const int vip = (c.big_fish_perk ? 1 : 0) | (c.big_fish_charm ? 2 : 0) | (c.target_perk ? 4 : 0);
  std::string text = "@" + std::to_string(c.ground) + "," + float_text(c.wind_speed) + "," +
                     float_text(c.tide_power) + "," + std::to_string(c.now_time) + "," +
                     std::to_string(c.rod_lv) + "," + float_text(c.rank_bonus) + "," +
                     std::to_string(c.target_fish_index) + "," + std::to_string(c.target_fish_count) + "," +
                     std::to_string(vip) + "," + std::to_string(c.competition_group) + "," +
                     float_text(c.competition_time_ratio) + "," + std::to_string(c.base_bait) + "," +
                     std::to_string(c.prehit_count) + "," + std::to_string(c.nets);
  for (float r : c.fish12_catch_rate) text += "," + float_text(r);
  return text;
}

// Parses every number before assigning any, so `c` keeps its old values whenever this returns
// false.
bool decode_conditions(std::string_view text, TripConditions& c) {
  if (text.empty() || text[0] != '@') return false;
  const std::vector<std::string> v = base::split(text.substr(1), ',');
  if (v.size() != kConditionCount) return false;
  std::optional<int> ints[9];
  std::optional<float> floats[4 + 12];
  // Positions of the integers in the text: ints[k] comes from number int_at[k], so ints[5] is
  // number 8, the packed flags. float_at does the same for the floats, and the catch rates start
  // at 14.
  const int int_at[9] = {0, 3, 4, 6, 7, 8, 9, 11, 12};
  for (int k = 0; k < 9; ++k) ints[k] = number<int>(v[static_cast<std::size_t>(int_at[k])]);
  const auto nets = number<int>(v[13]);
  const int float_at[4] = {1, 2, 5, 10};
  for (int k = 0; k < 4; ++k) floats[k] = float_number(v[static_cast<std::size_t>(float_at[k])]);
  for (int k = 0; k < 12; ++k) floats[4 + k] = float_number(v[static_cast<std::size_t>(14 + k)]);
  for (const auto& i : ints)
    if (!i) return false;
  for (const auto& f : floats)
    if (!f) return false;
  if (!nets) return false;
  c.ground = *ints[0];
  c.wind_speed = *floats[0];
  c.tide_power = *floats[1];
  c.now_time = *ints[1];
  c.rod_lv = *ints[2];
  c.rank_bonus = *floats[2];
  c.target_fish_index = *ints[3];
  c.target_fish_count = *ints[4];
  c.big_fish_perk = (*ints[5] & 1) != 0;
  c.big_fish_charm = (*ints[5] & 2) != 0;
  c.target_perk = (*ints[5] & 4) != 0;
  c.competition_group = *ints[6];
  c.competition_time_ratio = *floats[3];
  c.base_bait = *ints[7];
  c.prehit_count = *ints[8];
  c.nets = *nets;
  for (std::size_t k = 0; k < 12; ++k) c.fish12_catch_rate[k] = *floats[4 + k];
  return true;
}

// Lets each check in decode_trip_record report and return in one statement; `error` may be null
// when the caller wants no message.
std::optional<TripRecord> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

// Writes the step and its kind letter with nothing between them, since the first non-digit ends
// the step. Gear is written for casts alone, and its parts can be joined by dots because they are
// integers.
std::string encode_trip_record(const TripRecord& record) {
  std::string text = std::to_string(record.seed) + ";" + encode_conditions(record.conditions);
  for (const TripInput& in : record.inputs) {
    text += ';';
    text += std::to_string(in.step);
    text += static_cast<char>(in.kind);
    if (in.kind == TripInputKind::Cast) {
      const CastGear& g = in.gear;
      text += std::to_string(g.depth_m) + "." + std::to_string(g.rod) + "." + std::to_string(g.float_row) +
              "." + std::to_string(g.sinker) + "." + std::to_string(g.hook);
    }
  }
  return text;
}

std::optional<TripRecord> decode_trip_record(std::string_view text, std::string* error) {
  const std::vector<std::string> pieces = base::split(text, ';');
  TripRecord record;
  auto seed = number<std::uint64_t>(pieces[0]);
  if (!seed) return fail(error, "the seed is not a number");
  record.seed = *seed;
  // Testing the size first keeps pieces[1] in range, and also keeps the subtraction of 2 below
  // from wrapping round.
  if (pieces.size() < 2 || !decode_conditions(pieces[1], record.conditions))
    return fail(error,
                "the trip's conditions are missing or not " + std::to_string(kConditionCount) + " numbers");
  if (pieces.size() - 2 > kTripRecordMaxInputs)
    return fail(error, "more than " + std::to_string(kTripRecordMaxInputs) + " inputs");
  // Starting from 0 allows a first input at step 0. Equal steps pass, so "250s;250p" is accepted
  // while "250s;249p" is not.
  std::int64_t previous = 0;
  for (std::size_t i = 2; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    // For "250s" this is 3. It is 0 for "s" and also for "-5s", which is how negative steps are
    // refused, and npos for an empty piece or bare digits.
    const std::size_t at = p.find_first_not_of("0123456789");
    if (at == std::string::npos || at == 0 || !known_kind(p[at]))
      return fail(error, "input " + std::to_string(i - 1) + " is not a step number and a known kind");
    TripInput in;
    auto step = number<std::int64_t>(std::string_view(p).substr(0, at));
    if (!step || *step < previous)
      return fail(error, "input " + std::to_string(i - 1) + " is out of step order");
    in.step = previous = *step;
    in.kind = static_cast<TripInputKind>(p[at]);
    const std::string_view args = std::string_view(p).substr(at + 1);
    if (in.kind == TripInputKind::Cast) {
      const std::vector<std::string> g = base::split(args, '.');
      std::optional<int> v[5];
      if (g.size() != 5)
        return fail(error, "cast " + std::to_string(i - 1) + " needs depth, rod, float, sinker, hook");
      for (int k = 0; k < 5; ++k) {
        v[k] = number<int>(g[static_cast<std::size_t>(k)]);
        // number<int> accepts a minus sign, so negative rows need their own test.
        if (!v[k] || *v[k] < 0)
          return fail(error, "cast " + std::to_string(i - 1) + " has a gear piece that is not a row");
      }
      in.gear = {*v[0], *v[1], *v[2], *v[3], *v[4]};
    } else if (!args.empty()) {
      return fail(error, "input " + std::to_string(i - 1) + " has arguments its kind does not take");
    }
    record.inputs.push_back(in);
  }
  return record;
}

void TripRecorder::start(std::uint64_t seed, const TripConditions& conditions) {
  record_ = {};
  record_.seed = seed;
  record_.conditions = conditions;
}

// Inputs are appended as they come, so the caller must pass steps that never decrease. Gear is
// blanked for other kinds because the text does not carry it; otherwise a decoded record would not
// compare equal to the recorded one.
void TripRecorder::add(std::int64_t step, TripInputKind kind, const CastGear& gear) {
  record_.inputs.push_back({step, kind, kind == TripInputKind::Cast ? gear : CastGear{}});
}

}  // namespace rules
