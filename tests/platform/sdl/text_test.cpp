// Text in the five languages (script choice, glyph coverage, ink) and rich-text layout.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <SDL2/SDL.h>

#include "engine/core/resources.h"
#include "engine/ui/rich_text.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_layout.h"

namespace {

using namespace platform::sdl;
using engine::ui::Alignment;

// The suite shares one FontLibrary, which gtest creates before the first test and deletes after
// the last, so a test must leave it usable for the next one. The layout tests wrap it in a
// FontMeasurer for one script, pass runs and a box to layout_text, and read the returned pieces.
// Where whole lines matter, they append each piece's text to the string at its line index, which
// relies on the pieces coming in reading order.
struct TextTest : ::testing::Test {
  static FontLibrary* fonts;
  static void SetUpTestSuite() { fonts = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }
};
FontLibrary* TextTest::fonts = nullptr;

// Counts pixels with any coverage in a rendered line.
int ink(SDL_Surface* s) {
  // The caller passes a non-null surface and still owns it afterwards. The copy has a known
  // format: on a little-endian machine ABGR8888 stores the bytes as R, G, B, A, so offset 3 is the
  // opacity.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  int n = 0;
  // Only opacity above 64 of 255 counts, which leaves out the faintest antialiased edges. Rows are
  // stepped by pitch, because a surface may pad them beyond w * 4 bytes.
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      n += static_cast<unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 64;
  SDL_FreeSurface(rgba);
  return n;
}

// Each text goes through the whole chain: script_of picks the script, covers checks its face for
// the characters, and a real render at size 24 must leave visible pixels.
TEST_F(TextTest, EveryLanguageGetsAFaceWithAllItsGlyphs) {
  struct Case {
    const char* text;
    Script han_preference;
    Script expected;
  };
  // The first three rows prefer ChineseSimplified yet expect another script, so the preference
  // must not win over Latin, Hangul or kana text. The last two, written in Han characters, expect
  // the script they prefer.
  const Case cases[] = {
      {"Touch to start! 1,234 coins", Script::ChineseSimplified, Script::Latin},
      {"낚시를 시작합니다 (Lv.3)", Script::ChineseSimplified, Script::Korean},
      {"釣りを始めましょう。大物だ！", Script::ChineseSimplified, Script::Japanese},
      {"开始钓鱼，鱼竿和浮漂", Script::ChineseSimplified, Script::ChineseSimplified},
      {"開始釣魚，魚竿與浮標", Script::ChineseTraditional, Script::ChineseTraditional},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Script s = script_of(c.text, c.han_preference);
    EXPECT_EQ(s, c.expected);
    EXPECT_TRUE(fonts->covers(s, c.text)) << "a character would render as a missing-glyph box";
    SDL_Surface* line = TTF_RenderUTF8_Blended(fonts->font(s, 24), c.text, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr) << TTF_GetError();
    // Coverage alone does not show that anything is drawn, so the rendered line must also hold
    // more than 200 pixels that ink() counts.
    EXPECT_GT(ink(line), 200) << "the text rendered no visible glyphs";
    SDL_FreeSurface(line);
  }
  // Body text is Noto Sans CJK's regular whatever else is installed (a display family such as
  // NanumSquareRound comes with a NanumGothic that fontconfig would prefer for Korean).
  for (Script s : {Script::Korean, Script::Japanese, Script::ChineseSimplified, Script::ChineseTraditional}) {
    // The match is on the file name, so this test needs Noto Sans CJK installed on the machine
    // that runs it.
    EXPECT_NE(fonts->face(s).file.find("NotoSansCJK-Regular"), std::string::npos)
        << script_language(s) << ": " << fonts->face(s).file;
    EXPECT_NE(fonts->face(s, FontStyle::Bold).file, fonts->face(s).file) << script_language(s);
  }
  // The check can fail: the Latin face has no Hangul.
  if (fonts->face(Script::Latin).file != fonts->face(Script::Korean).file) {
    // The negative check runs only when the two scripts resolve to different files. If one file
    // served both, it would contain Hangul and the expectation would be wrong.
    EXPECT_FALSE(fonts->covers(Script::Latin, "낚시"));
  }
}

// Every text the game's tables carry (names, strings in every language column) is drawn with
// a face that has all its characters, whatever the player's Han preference.
TEST_F(TextTest, EveryTableTextHasAllItsGlyphsInItsFace) {
  const engine::Resources resources = engine::Resources::from_environment();
  // Failures are collected instead of reported one by one, so a bad face gives a single message
  // with the count and the first place to look.
  std::vector<std::string> missing;
  int cells = 0;
  for (const char* table : {"stringlist", "fishlist", "maplist", "skylist", "rodlist", "floatlist",
                            "weightlist", "hooklist", "tutorial_list", "country_list"}) {
    const std::string text = resources.read_table(table);
    std::size_t line_start = 0;
    int line = 1;
    while (line_start < text.size()) {
      std::size_t end = text.find('\n', line_start);
      // A last line without a newline ends at the end of the text. line_start then becomes size +
      // 1, which ends the loop.
      if (end == std::string::npos) end = text.size();
      std::string_view row(text.data() + line_start, end - line_start);
      // Tables with CRLF line ends would otherwise leave a carriage return in the last cell, and
      // that would be checked as a character.
      if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      // The bound is <= so that an empty last cell is visited too: in "a\t" the starts are 0 and
      // 2, giving "a" and "", and the next start, 3, ends the loop.
      for (std::size_t start = 0; start <= row.size();) {
        const std::size_t tab = std::min(row.find('\t', start), row.size());
        // Markup tags are not drawn, so only the text left after stripping them needs glyphs.
        const std::string cell = engine::ui::strip_rich_text(row.substr(start, tab - start));
        ++cells;
        // In the body face, and in the face a title of it would be set in.
        for (Script han : {Script::ChineseSimplified, Script::ChineseTraditional, Script::Japanese}) {
          const Script script = script_of(cell, han);
          if (!fonts->covers(script, cell) ||
              !fonts->covers(script, cell, fonts->style_for(script, cell, FontStyle::Display))) {
            missing.push_back(std::string(table) + " line " + std::to_string(line) + ": \"" + cell + "\"");
            // One entry per cell is enough, even if it would fail under several Han preferences.
            break;
          }
        }
        start = tab + 1;
      }
      line_start = end + 1;
      ++line;
    }
  }
  // Without this floor, empty tables would let the test pass with nothing checked.
  EXPECT_GT(cells, 1000);
  // gtest evaluates the streamed message only when the expectation fails, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " texts would show a missing-glyph box, first: " << missing.front();
}

TEST_F(TextTest, RichTextRunsKeepTheirColourAndSize) {
  FontMeasurer m(*fonts, Script::Latin);
  const glm::vec4 grey{0.2f, 0.2f, 0.2f, 1};
  const auto runs =
      engine::ui::parse_rich_text("Catch <color=#FF0000>red</color> and <size=40>big</size> fish", grey, 20);
  const TextLayout l = layout_text(runs, 1.0f, {1000, 200}, Alignment::UpperLeft, m);
  ASSERT_EQ(l.lines, 1);
  // The tags cut the text into "Catch ", "red", " and ", "big" and " fish", so index 1 is the
  // coloured piece and index 3 the large one.
  ASSERT_EQ(l.pieces.size(), 5u);
  EXPECT_EQ(l.pieces[1].text, "red");
  EXPECT_EQ(l.pieces[1].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(l.pieces[3].px, 40);
  EXPECT_EQ(l.pieces[0].px, 20);
  for (std::size_t i = 1; i < l.pieces.size(); ++i)
    EXPECT_GE(l.pieces[i].position.x, l.pieces[i - 1].position.x + l.pieces[i - 1].width - 0.5f)
        << "pieces overlap";
  // The small pieces sit on the line of the big one, not above it.
  EXPECT_NEAR(l.pieces[0].position.y + m.line_height(20), l.pieces[3].position.y + m.line_height(40), 0.5);
  // Scale turns canvas font sizes into pixels.
  EXPECT_EQ(layout_text(runs, 1.5f, {2000, 200}, Alignment::UpperLeft, m).pieces[3].px, 60);
}

TEST_F(TextTest, LinesWrapInsideTheBoxAndAlign) {
  const glm::vec4 c{0, 0, 0, 1};
  struct Case {
    const char* text;
    Script script;
    float box_w;
  };
  const Case cases[] = {
      {"The float rides the waves while the bait sinks to the chosen depth", Script::Latin, 200},
      {"찌가 파도를 타는 동안 미끼는 선택한 수심까지 가라앉습니다", Script::Korean, 200},
      {"浮きが波に乗っている間に餌は選んだ深さまで沈みます", Script::Japanese, 200},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    FontMeasurer m(*fonts, k.script);
    const TextLayout l = layout_text({{k.text, c, 20}}, 1.0f, {k.box_w, 400}, Alignment::UpperCenter, m);
    EXPECT_GT(l.lines, 1);
    std::string joined;
    for (const auto& p : l.pieces) {
      EXPECT_LE(p.width, k.box_w + 0.5f);
      EXPECT_GE(p.position.x, -0.5f);
      EXPECT_LE(p.position.x + p.width, k.box_w + 0.5f);
      // Centred: equal margins.
      EXPECT_NEAR(p.position.x, (k.box_w - p.width) / 2, 1.0f);
      joined += p.text;
    }
    std::string expected = k.text;
    // A space at a wrap may be dropped, so both sides are compared without spaces. Erasing that
    // byte cannot damage UTF-8, whose multi-byte characters never contain it.
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected) << "no character lost in wrapping";
  }
  FontMeasurer m(*fonts, Script::Latin);
  // The box is far wider than either word, so the two lines come from the newline alone and
  // pieces[1] is "two".
  const TextLayout l = layout_text({{"one\ntwo", c, 20}}, 1.0f, {500, 300}, Alignment::LowerRight, m);
  ASSERT_EQ(l.lines, 2);
  EXPECT_NEAR(l.pieces[1].position.y + m.line_height(20), 300, 0.5) << "lower alignment ends at the bottom";
  EXPECT_NEAR(l.pieces[1].position.x + l.pieces[1].width, 500, 0.5);
}

TEST_F(TextTest, KoreanBreaksBetweenWordsAndInsideOneOnlyWhenItMust) {
  const glm::vec4 c{0, 0, 0, 1};
  FontMeasurer m(*fonts, Script::Korean);
  // Lays the runs out, checks that each piece stays inside the box, and returns the text of each
  // line.
  auto lines_of = [&](const std::vector<engine::ui::TextRun>& runs, float box_w) {
    const TextLayout l = layout_text(runs, 1.0f, {box_w, 800}, Alignment::UpperLeft, m);
    std::vector<std::string> lines(static_cast<std::size_t>(l.lines));
    for (const auto& p : l.pieces) {
      EXPECT_LE(p.position.x + p.width, box_w + 0.5f) << p.text;
      lines[static_cast<std::size_t>(p.line)] += p.text;
    }
    return lines;
  };
  // A mail line with coloured parts: every line ends at a space, none inside a word ("받았습니다!",
  // "2위를" and "80,000" stay whole).
  const std::vector<engine::ui::TextRun> mail = {{"먼바다 선상 특별 이벤트에서 ", c, 22},
                                                 {"2", c, 22},
                                                 {"위를 차지해 ", c, 22},
                                                 {"80,000", c, 22},
                                                 {" 코인을 받았습니다!", c, 22}};
  // "2위를" is made of two runs, "2" and the start of "위를 차지해 ", so this set also catches a break
  // made merely because a run ends there.
  const std::set<std::string> words = {"먼바다", "선상",   "특별",   "이벤트에서", "2위를",
                                       "차지해", "80,000", "코인을", "받았습니다!"};
  for (float box_w : {180.0f, 260.0f, 400.0f}) {
    SCOPED_TRACE(box_w);
    const auto lines = lines_of(mail, box_w);
    EXPECT_GT(lines.size(), 1u);
    for (const std::string& line : lines) {
      // Splitting on whitespace ignores spaces at the line ends. A word cut in two yields
      // fragments that are not in the set.
      std::istringstream in(line);
      for (std::string word; in >> word;) EXPECT_TRUE(words.contains(word)) << "broken word: " << word;
    }
  }
  // A word wider than the box still breaks, filling each line.
  const auto long_word = lines_of({{"가라앉습니다가라앉습니다가라앉습니다", c, 20}}, 100);
  EXPECT_GE(long_word.size(), 3u);
  std::string joined;
  for (const auto& l : long_word) joined += l;
  // The forced breaks must neither lose a character nor insert a space or hyphen.
  EXPECT_EQ(joined, "가라앉습니다가라앉습니다가라앉습니다");
}

// Japanese and Chinese lines never start with a closing mark ("。", "、", "】", "？") nor end
// with an opening bracket ("【"), at every width.
TEST_F(TextTest, CjkLinesKeepTheirPunctuationWithTheTextItBelongsTo) {
  const glm::vec4 c{0, 0, 0, 1};
  struct Case {
    const char* text;
    Script script;
  } cases[] = {
      {"水深の数字が見えるか？エサが設定したタナまで沈んでいるところじゃ。【クロダイ】底層でよく食うぞ、夜が"
       "ねらい目じゃ。",
       Script::Japanese},
      {"【黑鯛】常在水深1～40公尺的底層、沙地、岩礁、海藻海底咬餌。夜晚最好釣。", Script::ChineseTraditional},
  };
  const std::u32string closing = U"、。，？！】）」", opening = U"【（「";
  for (const Case& k : cases) {
    FontMeasurer m(*fonts, k.script);
    // The small step moves the break through the text, so that at various widths a mark would fall
    // at the edge of a line.
    for (float box_w = 120; box_w <= 400; box_w += 7) {
      const TextLayout l = layout_text({{k.text, c, 22}}, 1.0f, {box_w, 800}, Alignment::UpperLeft, m);
      std::vector<std::string> lines(static_cast<std::size_t>(l.lines));
      for (const auto& p : l.pieces) lines[static_cast<std::size_t>(p.line)] += p.text;
      std::string joined;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // These marks take three bytes each in UTF-8, so the line is decoded first to make front()
        // and back() whole characters.
        const std::u32string line = decode_utf8(lines[i]);
        // This must stop the test, since front() and back() on an empty string are undefined.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(closing.find(line.front()), std::u32string::npos)
            << box_w << " line " << i << ": " << lines[i];
        EXPECT_EQ(opening.find(line.back()), std::u32string::npos)
            << box_w << " line " << i << ": " << lines[i];
        joined += lines[i];
      }
      // Neither text contains a space, so the joined lines must equal the source exactly.
      EXPECT_EQ(joined, k.text) << box_w;
    }
  }
}

TEST_F(TextTest, AJapaneseParagraphDoesNotEndOnALoneCharacter) {
  const glm::vec4 c{0, 0, 0, 1};
  const char* text = "釣り上げた魚はここに記録されます。まだ何も釣っていませんが、すぐに釣れますよ。";
  FontMeasurer m(*fonts, Script::Japanese);
  int checked = 0;
  for (float box_w = 100; box_w <= 420; box_w += 3) {
    const TextLayout l = layout_text({{text, c, 22}}, 1.0f, {box_w, 800}, Alignment::UpperLeft, m);
    // A paragraph that fits on one line has no last line to judge.
    if (l.lines < 2) continue;
    std::vector<std::string> lines(static_cast<std::size_t>(l.lines));
    for (const auto& p : l.pieces) lines[static_cast<std::size_t>(p.line)] += p.text;
    const std::u32string last = decode_utf8(lines.back());
    std::size_t characters = 0;
    // Marks do not count as company: a last line "よ。" counts 1 and fails, while "すよ。" counts 2 and
    // passes.
    for (char32_t cp : last) characters += cp != U'。' && cp != U'、';
    EXPECT_GE(characters, 2u) << box_w << ": the last line is " << lines.back();
    std::string joined;
    for (const auto& line : lines) joined += line;
    EXPECT_EQ(joined, text) << box_w;
    ++checked;
  }
  // Shows that enough widths really wrapped the text, since the loop skips the others.
  EXPECT_GT(checked, 10);
}

}  // namespace

// A compare line ("label\u00a0value\u00a0· label\u00a0value") breaks only between its
// groups, in CJK as in Latin, at every width where a group fits on a line.
TEST_F(TextTest, WordsJoinedByNoBreakSpacesStayWhole) {
  const glm::vec4 c{0, 0, 0, 1};
  struct Case {
    std::vector<std::string> groups;
    Script script;
  } cases[] = {
      {{"釣線強度\u00a0170\u00a0\u00b7", "收線速度\u00a0160\u00a0\u00b7", "揚竿幅度\u00a0140"},
       Script::ChineseTraditional},
      {{"钓线强度\u00a0170\u00a0\u00b7", "收线速度\u00a0160"}, Script::ChineseSimplified},
      {{"ライン強度\u00a0170\u00a0\u00b7", "巻き上げ速度\u00a0160"}, Script::Japanese},
      {{"Line\u00a0strength\u00a0170\u00a0\u00b7", "Reel\u00a0speed\u00a0160"}, Script::Latin},
  };
  for (const Case& k : cases) {
    std::string text;
    // Groups are joined by ordinary spaces, the only ones in the text, while the words inside a
    // group are held by U+00A0.
    for (const auto& g : k.groups) text += (text.empty() ? "" : " ") + g;
    SCOPED_TRACE(text);
    FontMeasurer m(*fonts, k.script);
    for (float box_w = 160; box_w <= 420; box_w += 9) {
      const TextLayout l = layout_text({{text, c, 20}}, 1.0f, {box_w, 400}, Alignment::UpperLeft, m);
      std::vector<std::string> lines(static_cast<std::size_t>(l.lines));
      for (const auto& p : l.pieces) lines[static_cast<std::size_t>(p.line)] += p.text;
      for (const std::string& line : lines) {
        // Every line is whole groups: it starts where a group starts and ends where one ends.
        std::string rest = line;
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        bool whole = false;
        // Tries each stretch of consecutive groups, a to b, against the line without its trailing
        // spaces. Three groups give six candidates: 0, 0-1, 0-2, 1, 1-2 and 2. An empty line
        // matches none and fails.
        for (std::size_t a = 0; a < k.groups.size() && !whole; ++a) {
          std::string joined;
          for (std::size_t b = a; b < k.groups.size() && !whole; ++b) {
            joined += (b == a ? "" : " ") + k.groups[b];
            whole = joined == rest;
          }
        }
        EXPECT_TRUE(whole) << box_w << ": a line reads \"" << line << "\"";
      }
    }
  }
}

// A word joiner (U+2060) keeps the characters on its sides on one line and is not drawn: "仲間"
// never breaks, at any width where it fits.
TEST_F(TextTest, AWordJoinerKeepsItsNeighboursTogether) {
  const glm::vec4 c{0, 0, 0, 1};
  const std::string text = "この釣り場の仲\u2060間にあいさつしよう！";
  FontMeasurer m(*fonts, Script::Japanese);
  int broke_at_the_word = 0;
  for (float box_w = 60; box_w <= 360; box_w += 5) {
    SCOPED_TRACE(box_w);
    const TextLayout l = layout_text({{text, c, 25}}, 1.0f, {box_w, 800}, Alignment::UpperLeft, m);
    std::vector<std::string> lines(static_cast<std::size_t>(l.lines));
    for (const auto& p : l.pieces) lines[static_cast<std::size_t>(p.line)] += p.text;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A line ending in the first character of the pair means the break fell where the joiner
      // stands.
      EXPECT_FALSE(lines[i].ends_with("仲")) << "line " << i << ": " << lines[i];
      EXPECT_EQ(lines[i].find("\u2060"), std::string::npos) << "the joiner is drawn";
      // Counts the widths at which the break came just before the pair and both characters moved
      // down together.
      if (i > 0 && lines[i].starts_with("仲間")) ++broke_at_the_word;
      joined += lines[i];
    }
    // The expected text is the source without U+2060, so the joiner must be gone and the rest
    // intact.
    EXPECT_EQ(joined, "この釣り場の仲間にあいさつしよう！");
  }
  // If no width brought the pair to a line edge, the checks above would prove little about the
  // joiner.
  EXPECT_GT(broke_at_the_word, 0) << "no width put the word at the start of a line";
}
