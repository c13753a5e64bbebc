// The state's lenient text readers: elements and texts that are missing or no number, counts
// and texts that grow the list, counts that would overflow, and string lookups outside the
// table.
#include "state/texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/variables.h"

namespace {

// Spaces, tabs and a carriage return around a number are skipped, but the rest has to be a number
// to its end: "12x" reads as 0, not 12.
TEST(StateTexts, ElementsReadLeniently) {
  const std::vector<std::string> list = {"12", " 7\t",        "+3", "abc", "12x",
                                         "",   "99999999999", "-4", "2.5", "-0.25 \r"};
  struct Case {
    int index;
    std::string text;
    int as_int;
    float as_float;
  };
  // The two readers judge the same text apart. 99999999999 does not fit an int and reads as 0, not
  // as INT_MAX, while the float reader takes it; "2.5" is 0 as an int and is not cut to 2. Index
  // 10 is one past the last element and reads like an empty text, as does -1.
  const Case cases[] = {
      {0, "12", 12, 12.0f},
      {1, " 7\t", 7, 7.0f},
      {2, "+3", 3, 3.0f},
      {3, "abc", 0, 0.0f},
      {4, "12x", 0, 0.0f},
      {5, "", 0, 0.0f},
      {6, "99999999999", 0, 99999999999.0f},
      {7, "-4", -4, -4.0f},
      {8, "2.5", 0, 2.5f},
      {9, "-0.25 \r", 0, -0.25f},
      {10, "", 0, 0.0f},
      {-1, "", 0, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::element_text(list, c.index), c.text) << c.index;
    EXPECT_EQ(game::element_int(list, c.index), c.as_int) << c.index;
    EXPECT_FLOAT_EQ(game::element_float(list, c.index), c.as_float) << c.index;
  }
}

TEST(StateTexts, TextsReadAsIntegersBeyondIntsRange) {
  struct Case {
    const char* text;
    long long value;
  };
  // The limit here is that of long long, about 9.2e18. The 20 digits of the last case exceed it
  // and give 0, not the nearest value.
  const Case cases[] = {
      {"99999999999", 99999999999LL},
      {" 335\t", 335},
      {"+60", 60},
      {"-1", -1},
      {"12x", 0},
      {"", 0},
      {"2.5", 0},
      {"99999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(game::text_integer(c.text), c.value) << '"' << c.text << '"';
}

TEST(StateTexts, SettingATextGrowsTheListWithEmptyTexts) {
  struct Case {
    std::vector<std::string> list;
    int index;
    std::vector<std::string> after;
  };
  // Writing to index 3 of a list of one adds empty texts at 1 and 2 first, so the list ends at the
  // written index. A negative index changes nothing.
  const Case cases[] = {
      {{"a", "b"}, 1, {"a", "word"}},
      {{"a"}, 3, {"a", "", "", "word"}},
      {{}, 0, {"word"}},
      {{"a"}, -1, {"a"}},
  };
  // Taken by value, because the call changes the list and the cases are const.
  for (Case c : cases) {
    game::set_element_text(c.list, c.index, "word");
    EXPECT_EQ(c.list, c.after) << c.index;
  }
}

TEST(StateTexts, AddingToACountGrowsTheListAndStopsAtIntsRange) {
  struct Case {
    std::vector<std::string> list;
    int index;
    int delta;
    std::vector<std::string> after;
  };
  // Here the gap is filled with "0", not with empty texts, and an element that is no number counts
  // as 0, so "x" + 4 gives "4". A sum past int's range stops at its end: INT_MAX - 1 + 10 stays at
  // INT_MAX, and the same holds downwards for INT_MIN.
  const Case cases[] = {
      {{"1", "2"}, 1, 5, {"1", "7"}},
      {{"1"}, 3, 2, {"1", "0", "0", "2"}},
      {{"x"}, 0, 4, {"4"}},
      {{"5"}, 0, -9, {"-4"}},
      {{std::to_string(INT_MAX - 1)}, 0, 10, {std::to_string(INT_MAX)}},
      {{std::to_string(INT_MIN + 1)}, 0, -10, {std::to_string(INT_MIN)}},
      {{"1"}, -1, 3, {"1"}},
  };
  for (Case c : cases) {
    game::add_to_element(c.list, c.index, c.delta);
    EXPECT_EQ(c.list, c.after) << c.index << " += " << c.delta;
  }
}

TEST(StateTexts, StringsOutsideTheTableAreEmpty) {
  game::reset_variables();
  // Two strings make 2 the first index past the end, so the checks below cover both sides of the
  // valid range.
  game::variables.stringlist = {{"zero"}, {"one"}};
  EXPECT_EQ(game::string_text(0), "zero");
  EXPECT_EQ(game::string_text(1), "one");
  EXPECT_EQ(game::string_text(2), "");
  EXPECT_EQ(game::string_text(-1), "");
  // Leaves no strings behind in the global state for tests that run later.
  game::reset_variables();
}

}  // namespace
