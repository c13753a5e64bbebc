// Civil-date conversions (proleptic Gregorian, UTC) without the C library's time zone state.
#include "server/core/calendar.h"

namespace server::core {
namespace {
// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
std::int64_t days_from_civil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day at the end: 2024-02-29 belongs to year
  // 2023 here.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down. This keeps
  // yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, with March 1 as 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days; 719468 moves day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
// Rounds down where plain division rounds toward zero: -1 ms over a day gives -1, not 0. b must
// not be 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

CivilTime civil_from_ms(std::int64_t ms) {
  const std::int64_t days = floor_div(ms, kDayMs);
  // Never negative thanks to floor_div: -1 ms becomes day -1 with 86399999 ms left, which is
  // 1969-12-31 23:59.
  const std::int64_t rest = ms - days * kDayMs;
  std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, so the last day of a leap year doesn't spill
  // into the next one.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp 0 is March, so 10 and 11 are January and February of the following civil year, hence the
  // year correction below.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return CivilTime{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d),
                   static_cast<int>(rest / kHourMs), static_cast<int>(rest % kHourMs / kMinuteMs)};
}

std::int64_t ms_from_civil(int year, int month, int day) {
  return days_from_civil(year, month, day) * kDayMs;
}

int weekday(std::int64_t ms) {
  const std::int64_t days = floor_div(ms, kDayMs);
  // The remainder can be as low as -6, and 11 (4 + 7) keeps the sum positive: day -1 gives 10 % 7
  // = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string season_of(std::int64_t ms) {
  const CivilTime t = civil_from_ms(ms);
  return std::to_string(t.year) + "-" + two_digits(t.month);
}

std::string previous_season(std::int64_t ms) {
  const CivilTime t = civil_from_ms(ms);
  // One millisecond before the month starts is always in the previous month, so January needs no
  // special case: 2024-01 gives 2023-12.
  return season_of(ms_from_civil(t.year, t.month, 1) - 1);
}

std::int64_t next_month_start_ms(std::int64_t ms) {
  const CivilTime t = civil_from_ms(ms);
  return t.month == 12 ? ms_from_civil(t.year + 1, 1, 1) : ms_from_civil(t.year, t.month + 1, 1);
}

std::string format_date_time(std::int64_t ms) {
  const CivilTime t = civil_from_ms(ms);
  return std::to_string(t.year) + "-" + two_digits(t.month) + "-" + two_digits(t.day) + " " +
         two_digits(t.hour) + ":" + two_digits(t.minute);
}

}  // namespace server::core
