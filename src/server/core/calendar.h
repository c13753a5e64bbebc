// UTC calendar arithmetic on millisecond timestamps: dates, months (seasons) and weekdays.
#pragma once

#include <cstdint>
#include <string>

namespace server::core {

inline constexpr std::int64_t kMinuteMs = 60LL * 1000;
inline constexpr std::int64_t kHourMs = 60 * kMinuteMs;
inline constexpr std::int64_t kDayMs = 24 * kHourMs;

struct CivilTime {
  int year, month, day, hour, minute;
};
CivilTime civil_from_ms(std::int64_t ms);
// Milliseconds at 00:00 UTC of the given date.
std::int64_t ms_from_civil(int year, int month, int day);
// 0 = Sunday.
int weekday(std::int64_t ms);
// "YYYY-MM" of the season (month) holding `ms`, and of the previous one.
std::string season_of(std::int64_t ms);
std::string previous_season(std::int64_t ms);
// Start of the next month after the one holding `ms`.
std::int64_t next_month_start_ms(std::int64_t ms);
// "YYYY-MM-DD HH:MM".
std::string format_date_time(std::int64_t ms);
std::string two_digits(int n);

}  // namespace server::core
