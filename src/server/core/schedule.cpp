// Competition slots: grounds 1..8 run back to back, ground 9 the daily event, ground 10 the
// weekly boat; kind and fish group rotate with the slot number.
#include "server/core/schedule.h"

#include "server/core/calendar.h"
#include "server/core/rules.h"

namespace server::core {

// Works from `map` and `start_ms` alone, so a competition rebuilt from its key equals the one that
// ran. `map` must be 1 to 10: `.at()` throws past the table, and ground 0's length of 0 would
// become the divisor of the slot.
Competition competition_at(int map, std::int64_t start_ms) {
  Competition c;
  c.map = map;
  c.length_min = kGroundLengthMin.at(static_cast<std::size_t>(map));
  c.start_ms = start_ms;
  c.end_ms = start_ms + c.length_min * kMinuteMs;
  const std::int64_t slot = start_ms / (c.length_min * kMinuteMs);
  // Ground 1 starting at 7,200,000 ms has 60-minute slots, so slot 2, kind 0 and group (2 + 1) % 5
  // = 3. Adding the ground number gives neighbouring grounds different groups in the same slot.
  c.kind = static_cast<int>(slot % 2);
  c.group = static_cast<int>((slot + map) % 5);
  c.key = "m" + std::to_string(map) + ":" + std::to_string(start_ms);
  return c;
}

std::optional<Competition> running_competition(int map, std::int64_t now_ms) {
  if (map < 1 || map > kBoatGround || now_ms < 0) return std::nullopt;
  const std::int64_t day_start = now_ms / kDayMs * kDayMs;
  if (map == kEventGround) {
    const std::int64_t start = day_start + kEventStartHourUtc * kHourMs;
    const std::int64_t end = start + kGroundLengthMin[kEventGround] * kMinuteMs;
    // The end is exclusive: at exactly 17:00 UTC no event runs.
    if (now_ms < start || now_ms >= end) return std::nullopt;
    return competition_at(map, start);
  }
  if (map == kBoatGround) {
    if (weekday(now_ms) != kBoatWeekdayUtc) return std::nullopt;
    return competition_at(map, day_start);
  }
  const std::int64_t length_ms = kGroundLengthMin[static_cast<std::size_t>(map)] * kMinuteMs;
  // Integer division rounds down to the slot's start: on ground 3 (5,400,000 ms), time 12,000,000
  // gives 10,800,000.
  return competition_at(map, now_ms / length_ms * length_ms);
}

std::int64_t boat_opens_in_ms(std::int64_t now_ms) {
  const int today = weekday(now_ms);
  if (today == kBoatWeekdayUtc) return 0;
  // Adding 7 keeps the remainder from going negative: Friday (5) gives 8 % 7 = 1 day, Sunday (0)
  // gives 6.
  const int days = (kBoatWeekdayUtc - today + 7) % 7;
  const std::int64_t day_start = now_ms / kDayMs * kDayMs;
  return day_start + days * kDayMs - now_ms;
}

}  // namespace server::core
