// Rich-text parsing: nesting, unknown and unbalanced tags, malformed values.
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using engine::ui::Color;
using engine::ui::parse_rich_text;
using engine::ui::TextRun;

// Runs parse_rich_text over a table of inputs and compares the whole list of runs, so the text,
// colour, size and boundaries of each run must match. Every case starts from the same base colour
// and size, and an expected style is that base with the enclosing matched tags applied. A tag that
// is not accepted is expected back as literal text in the surrounding run. A separate test covers
// strip_rich_text, which returns plain text and no styles.
const Color kBase{0.5f, 0.5f, 0.5f, 1.0f};
const Color kRed{1, 0, 0, 1};
// The colour #FFC600: hex C6 is 198, and a channel is its byte divided by 255.
const Color kYellow{1, 198.0f / 255.0f, 0, 1};
constexpr int kSize = 14;

struct Case {
  const char* name;
  const char* text;
  // In text order. The list is empty when nothing visible is left, and rejected tags do not split
  // a run: "a</color>b" is one run, not three.
  std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, ParsesIntoRuns) {
  const Case& c = GetParam();
  EXPECT_EQ(parse_rich_text(c.text, kBase, kSize), c.runs) << c.text;
}

// In "crossed", </color> arrives while size is the innermost open tag, so it stays as text and the
// colour tag is left without a close. The size pair still matches, which gives "b</color>c" at
// size 20 in the base colour. The lambda turns each case name into a test name suffix, so names
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        Case{"plain", "hello", {{"hello", kBase, kSize}}}, Case{"empty", "", {}},
        Case{"colour",
             "a<color=#FF0000>b</color>c",
             {{"a", kBase, kSize}, {"b", kRed, kSize}, {"c", kBase, kSize}}},
        Case{"lower_case_hex", "<color=#ffc600>7</color>", {{"7", kYellow, kSize}}},
        Case{"with_alpha", "<color=#FF000080>x</color>", {{"x", Color{1, 0, 0, 128.0f / 255.0f}, kSize}}},
        Case{"size", "<size=20>big</size>", {{"big", kBase, 20}}},
        Case{"nested",
             "<color=#FF0000>r<size=20>R</size>r</color>",
             {{"r", kRed, kSize}, {"R", kRed, 20}, {"r", kRed, kSize}}},
        Case{"nested_same_kind",
             "<color=#FF0000>a<color=#FFC600>b</color>c</color>",
             {{"a", kRed, kSize}, {"b", kYellow, kSize}, {"c", kRed, kSize}}},
        Case{"unknown_tag", "<b>bold</b>", {{"<b>bold</b>", kBase, kSize}}},
        Case{"close_without_open", "a</color>b", {{"a</color>b", kBase, kSize}}},
        Case{"open_without_close", "<color=#FF0000>a", {{"<color=#FF0000>a", kBase, kSize}}},
        Case{"crossed",
             "<color=#FF0000>a<size=20>b</color>c</size>",
             {{"<color=#FF0000>a", kBase, kSize}, {"b</color>c", kBase, 20}}},
        Case{"bad_hex", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase, kSize}}},
        Case{"short_hex", "<color=#F00>x</color>", {{"<color=#F00>x</color>", kBase, kSize}}},
        Case{"named_colour", "<color=red>x</color>", {{"<color=red>x</color>", kBase, kSize}}},
        Case{"zero_size", "<size=0>x</size>", {{"<size=0>x</size>", kBase, kSize}}},
        Case{"negative_size", "<size=-3>x</size>", {{"<size=-3>x</size>", kBase, kSize}}},
        Case{"lone_brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", kBase, kSize}}},
        Case{"bracket_before_tag", "<<color=#FF0000>x</color>", {{"<", kBase, kSize}, {"x", kRed, kSize}}},
        Case{"empty_styled_run", "<color=#FF0000></color>x", {{"x", kBase, kSize}}},
        Case{"utf8", "<size=30>낚시</size>", {{"낚시", kBase, 30}}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The matched colour pair is removed, while </size> stays because nothing opened it, the same rule
// that the parser follows.
TEST(RichText, StripKeepsUnmatchedTags) {
  EXPECT_EQ(engine::ui::strip_rich_text("<color=#FFC600>1,000</color> coins</size>"), "1,000 coins</size>");
}

}  // namespace
