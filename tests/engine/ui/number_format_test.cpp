// "N0" and "N1": group separators, decimals, and halves rounded away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
