// The trip record's text form and the recorder.
#include "rules/trip_record.h"

#include <charconv>

#include "base/text.h"

namespace rules {
namespace {

template <typename T>
std::optional<T> number(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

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

std::optional<TripRecord> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::string encode_trip_record(const TripRecord& record) {
  std::string text = std::to_string(record.seed);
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
  if (pieces.size() - 1 > kTripRecordMaxInputs)
    return fail(error, "more than " + std::to_string(kTripRecordMaxInputs) + " inputs");
  std::int64_t previous = 0;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    const std::size_t at = p.find_first_not_of("0123456789");
    if (at == std::string::npos || at == 0 || !known_kind(p[at]))
      return fail(error, "input " + std::to_string(i) + " is not a step number and a known kind");
    TripInput in;
    auto step = number<std::int64_t>(std::string_view(p).substr(0, at));
    if (!step || *step < previous) return fail(error, "input " + std::to_string(i) + " is out of step order");
    in.step = previous = *step;
    in.kind = static_cast<TripInputKind>(p[at]);
    const std::string_view args = std::string_view(p).substr(at + 1);
    if (in.kind == TripInputKind::Cast) {
      const std::vector<std::string> g = base::split(args, '.');
      std::optional<int> v[5];
      if (g.size() != 5)
        return fail(error, "cast " + std::to_string(i) + " needs depth, rod, float, sinker, hook");
      for (int k = 0; k < 5; ++k) {
        v[k] = number<int>(g[static_cast<std::size_t>(k)]);
        if (!v[k] || *v[k] < 0)
          return fail(error, "cast " + std::to_string(i) + " has a gear piece that is not a row");
      }
      in.gear = {*v[0], *v[1], *v[2], *v[3], *v[4]};
    } else if (!args.empty()) {
      return fail(error, "input " + std::to_string(i) + " has arguments its kind does not take");
    }
    record.inputs.push_back(in);
  }
  return record;
}

void TripRecorder::start(std::uint64_t seed) {
  record_ = {};
  record_.seed = seed;
  reeling_ = false;
}

void TripRecorder::add(std::int64_t step, TripInputKind kind, const CastGear& gear) {
  if (kind == TripInputKind::ReelPress || kind == TripInputKind::ReelRelease) {
    const bool press = kind == TripInputKind::ReelPress;
    if (press == reeling_) return;
    reeling_ = press;
  }
  record_.inputs.push_back({step, kind, kind == TripInputKind::Cast ? gear : CastGear{}});
}

}  // namespace rules
