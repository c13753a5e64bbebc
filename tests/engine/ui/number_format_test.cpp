// "N0" and "N1": group separators, decimals, and halves rounded away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/number_format.h"

namespace {

struct Case {
  double value;
  const char* n0;
  const char* n1;
};

class NumberFormatTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormatTest, FormatsN0AndN1) {
  const Case& c = GetParam();
  EXPECT_EQ(engine::ui::format_n0(c.value), c.n0) << c.value;
  EXPECT_EQ(engine::ui::format_n1(c.value), c.n1) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatTest,
    ::testing::Values(Case{0, "0", "0.0"}, Case{999, "999", "999.0"}, Case{1000, "1,000", "1,000.0"},
                      Case{1234567, "1,234,567", "1,234,567.0"}, Case{-1234567, "-1,234,567", "-1,234,567.0"},
                      Case{-999, "-999", "-999.0"}, Case{100000, "100,000", "100,000.0"},
                      // Exact halves go away from zero.
                      Case{0.5, "1", "0.5"}, Case{1.5, "2", "1.5"}, Case{2.5, "3", "2.5"},
                      Case{-2.5, "-3", "-2.5"}, Case{0.25, "0", "0.3"}, Case{-0.25, "0", "-0.3"},
                      Case{999999.5, "1,000,000", "999,999.5"}, Case{999.95, "1,000", "1,000.0"},
                      // Not halves in binary: rounded by their exact value.
                      Case{0.35, "0", "0.3"}, Case{1.05, "1", "1.1"}, Case{2.675, "3", "2.7"},
                      // Rounding to zero drops the sign.
                      Case{-0.4, "0", "-0.4"}, Case{-0.04, "0", "0.0"},
                      Case{1e21, "1,000,000,000,000,000,000,000", "1,000,000,000,000,000,000,000.0"}));

TEST(NumberFormat, NonFiniteValues) {
  EXPECT_EQ(engine::ui::format_n0(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(engine::ui::format_n1(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(engine::ui::format_n0(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberFormat, TinyValuesAndOtherPrecisions) {
  EXPECT_EQ(engine::ui::format_n1(std::numeric_limits<double>::denorm_min()), "0.0");
  EXPECT_EQ(engine::ui::format_number(0.125, 2), "0.13");
  EXPECT_EQ(engine::ui::format_number(1234.5678, 3), "1,234.568");
}

// The kept digits of the value rounded half away from zero at `decimals`, worked out from all
// of its 1100 fraction digits: the reference for the formatter, which prints fewer first.
std::string exact_digits(double value, int decimals) {
  std::vector<char> buffer(2000);
  std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
  const std::string exact(buffer.data());
  const std::size_t point = exact.find('.');
  std::string kept = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    int k = static_cast<int>(kept.size()) - 1;
    for (; k >= 0 && kept[static_cast<std::size_t>(k)] == '9'; --k) kept[static_cast<std::size_t>(k)] = '0';
    if (k < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<std::size_t>(k)];
  }
  return kept;
}

std::string digits_of(std::string text) {
  std::erase_if(text, [](char c) { return c == ',' || c == '.' || c == '-'; });
  return text;
}

TEST(NumberFormat, AgreesWithTheExactExpansionAcrossMagnitudes) {
  std::mt19937_64 gen(99);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-25, 12);
  for (int i = 0; i < 20000; ++i) {
    const double v = mantissa(gen) * std::pow(10.0, exponent(gen));
    for (int decimals : {0, 1, 3})
      ASSERT_EQ(digits_of(engine::ui::format_number(v, decimals)), exact_digits(v, decimals))
          << v << " at " << decimals;
  }
  // Halves, integers and near-halves that print short: 0.25 is exact, 0.35 is just below.
  EXPECT_EQ(engine::ui::format_n1(0.25), "0.3");
  EXPECT_EQ(engine::ui::format_n1(0.35), "0.3");
  EXPECT_EQ(engine::ui::format_n0(2.5), "3");
  EXPECT_EQ(engine::ui::format_n1(std::nextafter(0.05, 0.0)), "0.0");
  EXPECT_EQ(engine::ui::format_n1(0.05), "0.1");
}

}  // namespace
