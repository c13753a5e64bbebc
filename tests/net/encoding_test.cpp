// Form value encodings, reply splitting and number reading, and the small dbreq helpers.
#include <gtest/gtest.h>

#include "net/dbreq.h"
#include "net/form.h"
#include "net/reply.h"
#include "state/variables.h"

namespace {

using game::net::ReplyStop;

// Seven significant digits are the limit and no exponent is ever written here: 123456789 is cut to
// 1234568 and padded to "123456800", and 0.00001 stays in plain decimals. Negative zero loses its
// sign, so the form never carries "-0".
TEST(Encoding, FloatsAreShortestWithAtMostSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {12.0f, "12"},
      {0.1f, "0.1"},
      {12.5f, "12.5"},
      {3.0f, "3"},
      {-1.0f, "-1"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {31.5f, "31.5"},
      {1.0f / 3, "0.3333333"},
      {1234567.0f, "1234567"},
      {123456789.0f, "123456800"},
      {0.00001f, "0.00001"},
      {2.675f, "2.675"},
      {-45.25f, "-45.25"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(game::net::encode_float(value), text) << value;
}

TEST(Encoding, IntsArePlainDecimal) {
  EXPECT_EQ(game::net::encode_int(12), "12");
  EXPECT_EQ(game::net::encode_int(-7), "-7");
  EXPECT_EQ(game::net::encode_int(0), "0");
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int before
  // the minus sign is applied.
  EXPECT_EQ(game::net::encode_int(-2147483647 - 1), "-2147483648");
}

// Only exact halves go to the even neighbour, so 31.5 and 32.5 both give 32, while 1.51 simply
// rounds up to 2. Negative halves follow the same rule.
TEST(Encoding, RoundingHalvesToEven) {
  const std::pair<float, int> cases[] = {{2.5f, 2},   {3.5f, 4},  {31.5f, 32}, {32.5f, 32}, {-2.5f, -2},
                                         {-3.5f, -4}, {0.49f, 0}, {1.51f, 2},  {7.0f, 7},   {0.5f, 0}};
  for (auto [value, rounded] : cases) EXPECT_EQ(game::net::round_half_even(value), rounded) << value;
}

// The number of pieces is one more than the number of separators, so an empty text yields one
// empty piece, not none. Handlers rely on this to find fields by position.
TEST(Reply, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(game::net::split("a,,b,", ','), (V{"a", "", "b", ""}));
  EXPECT_EQ(game::net::split("", ','), (V{""}));
  EXPECT_EQ(game::net::split(",", ','), (V{"", ""}));
  EXPECT_EQ(game::net::split("a:b;c", ':'), (V{"a", "b;c"}));
}

TEST(Reply, NumbersMustBeTheWholePiece) {
  EXPECT_EQ(game::net::read_int("12"), 12);
  EXPECT_EQ(game::net::read_int("-3"), -3);
  EXPECT_EQ(game::net::read_int("1010"), 1010);
  // Leading or trailing blanks, a plus sign, a fraction, a suffix and hex are refused, and so is
  // 2147483648, one above the largest int.
  for (const char* bad : {"", " 101", "101 ", "1.5", "12k", "+1", "2147483648", "0x10"})
    EXPECT_THROW(game::net::read_int(bad), ReplyStop) << '"' << bad << '"';
  EXPECT_FLOAT_EQ(game::net::read_float("1.25"), 1.25f);
  EXPECT_FLOAT_EQ(game::net::read_float("10"), 10.0f);
  EXPECT_FLOAT_EQ(game::net::read_float("-0.5"), -0.5f);
  // "nan" and "inf" are listed because common library parsers accept them as floats, and a rate or
  // size read that way would spoil later arithmetic.
  for (const char* bad : {"", "1,5", "x", " 1", "1.5.", "nan", "NaN", "inf", "-inf", "infinity"})
    EXPECT_THROW(game::net::read_float(bad), ReplyStop) << bad;
}

// "7:x:" has three pieces, the last one empty. An empty piece counts as present, so at(2) returns
// it and only at(3) stops; int_at also stops on a piece such as "x" that is no number.
TEST(Reply, PiecesStopAtTheFirstMissingOne) {
  const game::net::Pieces p("7:x:", ':');
  EXPECT_EQ(p.size(), 3u);
  EXPECT_EQ(p.int_at(0), 7);
  EXPECT_THROW(p.int_at(1), ReplyStop);
  EXPECT_EQ(p.at(2), "");
  EXPECT_THROW(p.at(3), ReplyStop);
}

// The text is read, added to and written back, so "4" plus 10 becomes "14". A text that is no
// number, an index on either side of the list and a sum above the largest int all stop instead of
// storing something.
TEST(Reply, CountsAreDecimalTexts) {
  std::vector<std::string> counts = {"4", "x"};
  game::net::add_to_count(counts, 0, 10);
  EXPECT_EQ(counts[0], "14");
  EXPECT_THROW(game::net::add_to_count(counts, 1, 1), ReplyStop);
  EXPECT_THROW(game::net::add_to_count(counts, 2, 1), ReplyStop);
  EXPECT_THROW(game::net::add_to_count(counts, -1, 1), ReplyStop);
  counts[0] = "2147483647";
  EXPECT_THROW(game::net::add_to_count(counts, 0, 1), ReplyStop);
}

// Groups of three are counted from the right and the minus sign is not a digit, so "-100" gets no
// comma while "-1000" becomes "-1,000".
TEST(Helpers, AddComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234567", "1,234,567"}, {"123456", "123,456"}, {"12", "12"}, {"", ""},
      {"1000", "1,000"},        {"100", "100"},        {"0", "0"},   {"1000000", "1,000,000"},
      {"-100", "-100"},         {"-1000", "-1,000"},
  };
  for (auto [num, text] : cases) EXPECT_EQ(game::dbreq::addComma(num), text) << num;
}

TEST(Helpers, CountCatchedFish) {
  game::variables.catched_fish = {"0", "35", "0", "12"};
  EXPECT_EQ(game::dbreq::count_catched_fish(), 2);
  game::variables.catched_fish = {"0", "0", "12"};
  EXPECT_EQ(game::dbreq::count_catched_fish(), 1);
  // Only the exact text "0" means not caught, so the empty text and "00" both count.
  game::variables.catched_fish = {"", "00", "0"};
  EXPECT_EQ(game::dbreq::count_catched_fish(), 2);
  // The game state is global and these tests have no fixture to restore it, so the list would
  // otherwise leak into later tests.
  game::reset_variables();
}

// Each label is matched as a whole in its own script, and a text that matches none, the empty one
// included, falls back to 10.
TEST(Helpers, LanguageLabels) {
  EXPECT_EQ(game::dbreq::string2langType("日本語"), 22);
  EXPECT_EQ(game::dbreq::string2langType("한국어"), 23);
  EXPECT_EQ(game::dbreq::string2langType("簡略中文"), 5);
  EXPECT_EQ(game::dbreq::string2langType("繁體中文"), 6);
  EXPECT_EQ(game::dbreq::string2langType(""), 10);
  EXPECT_EQ(game::dbreq::string2langType("Deutsch"), 10);
}

}  // namespace
