// Line breaking and alignment of styled runs.
#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/input_field.h"

namespace platform::sdl {

namespace {

using engine::ui::TextRun;

// A piece that cannot be broken: a word with its trailing spaces, one CJK character, or a
// line break. Hangul syllables are pieces of their own too, glued to their neighbours in the
// word: Korean breaks between words, and inside one only when the word alone is wider than the
// line.
struct Token {
  std::size_t run;
  std::string text;
  bool line_break = false;
  bool breakable_after = true;
};

bool is_hangul(char32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

constexpr char32_t kWordJoiner = 0x2060;

bool is_cjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Marks a line may not start with (closing punctuation and brackets, small kana, the long
// vowel mark) and ones it may not end with (opening brackets), as Japanese and Chinese set them.
bool no_line_start(char32_t cp) {
  static constexpr std::u32string_view kMarks =
      U"、。，．・：；？！）］｝」』】〕〉》〗〙〟ー〜…‥ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ％,.!"
      U"?:;)]}%";
  return kMarks.find(cp) != std::u32string_view::npos;
}
bool no_line_end(char32_t cp) {
  static constexpr std::u32string_view kMarks = U"（［｛「『【〔〈《〖〘〝";
  return kMarks.find(cp) != std::u32string_view::npos;
}

std::size_t utf8_len_at(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - i);
}

char32_t cp_at(std::string_view s, std::size_t i, std::size_t n) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c;
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// A word joined by a no-break space ("揚竿幅度\u00a0140") stays whole even where its CJK
// characters could break: the tokens from one space (or line break) to the next are glued
// when any of them holds U+00A0.
void glue_no_break_words(std::vector<Token>& tokens) {
  std::size_t first = 0;
  bool has_no_break = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    has_no_break = has_no_break || tokens[i].text.find("\u00a0") != std::string::npos;
    const bool word_ends = tokens[i].line_break || tokens[i].text.ends_with(' ') || i + 1 == tokens.size() ||
                           tokens[i + 1].line_break;
    if (!word_ends) continue;
    if (has_no_break)
      for (std::size_t k = first; k < i; ++k) tokens[k].breakable_after = false;
    first = i + 1;
    has_no_break = false;
  }
}

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    std::string word;
    bool in_spaces = false;
    bool after_hangul = false;  // the last token is a Hangul syllable with nothing after it yet
    bool after_cjk = false;     // the last token is another CJK character with nothing after it
    auto flush = [&] {
      if (!word.empty()) tokens.push_back({r, word});
      word.clear();
      in_spaces = false;
    };
    for (std::size_t i = 0; i < s.size();) {
      const std::size_t n = utf8_len_at(s, i);
      const char32_t cp = cp_at(s, i, n);
      if (cp == '\n') {
        flush();
        tokens.push_back({r, "", true});
        after_hangul = after_cjk = false;
      } else if (cp == kWordJoiner) {
        // Not drawn: glues the characters on both sides ("仲\u2060間" never breaks inside).
        if (word.empty() && !tokens.empty()) tokens.back().breakable_after = false;
      } else if (cp == ' ') {
        word += ' ';
        in_spaces = true;
        after_hangul = after_cjk = false;
      } else if (is_hangul(cp)) {
        // Glued to what comes right before it in the word: a syllable, or a run of Latin ("VP를").
        const bool in_word = after_hangul || (!word.empty() && !in_spaces);
        flush();
        if (in_word && !tokens.empty()) tokens.back().breakable_after = false;
        tokens.push_back({r, s.substr(i, n)});
        after_hangul = true;
        after_cjk = false;
      } else if (is_cjk(cp)) {
        // A closing mark stays on the line of what it closes ("ところじゃ。").
        const bool glued = no_line_start(cp) && (after_hangul || after_cjk || (!word.empty() && !in_spaces));
        flush();
        if (glued && !tokens.empty()) tokens.back().breakable_after = false;
        tokens.push_back({r, s.substr(i, n)});
        if (no_line_end(cp)) tokens.back().breakable_after = false;  // "【" goes with what it opens
        after_hangul = false;
        after_cjk = true;
      } else {
        if (in_spaces) flush();
        // "받았습니다!", and a Latin closing mark after a CJK character ("魚。)").
        if ((after_hangul || (after_cjk && no_line_start(cp))) && word.empty())
          tokens.back().breakable_after = false;
        word += s.substr(i, n);
        after_hangul = after_cjk = false;
      }
      i += n;
    }
    flush();
    // A word running on into the next run (no space between) must not break there.
    if (!tokens.empty() && !tokens.back().line_break && r + 1 < runs.size() && !runs[r + 1].text.empty() &&
        tokens.back().text.back() != ' ' && runs[r + 1].text.front() != ' ' &&
        runs[r + 1].text.front() != '\n')
      tokens.back().breakable_after = false;
  }
  glue_no_break_words(tokens);
  return tokens;
}

std::string trim_right(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TextLayout layout_text(const std::vector<TextRun>& runs, float scale, glm::vec2 box,
                       engine::ui::Alignment alignment, TextMeasurer& measurer) {
  TextLayout out;
  auto px_of = [&](std::size_t run) {
    return std::max(1, static_cast<int>(std::lround(runs[run].font_size * scale)));
  };
  const std::vector<Token> tokens = tokenize(runs);

  // Break into lines of tokens. A line is measured as the pieces it will be drawn as, so
  // shaping across tokens cannot push it past the box.
  struct Line {
    std::vector<const Token*> tokens;
    bool wrapped = false;  // began where the line before ran out of room, not at a line break
  };
  auto line_width = [&](const std::vector<const Token*>& toks) {
    float w = 0;
    std::string piece;
    std::size_t run = 0;
    for (std::size_t k = 0; k < toks.size(); ++k) {
      if (k > 0 && toks[k]->run != run) {
        w += measurer.width(piece, px_of(run));
        piece.clear();
      }
      run = toks[k]->run;
      piece += toks[k]->text;
    }
    if (!toks.empty()) w += measurer.width(trim_right(piece), px_of(run));
    return w;
  };
  std::vector<Line> lines(1);
  std::size_t i = 0;
  std::size_t split_end = 0;  // tokens before it belong to a group being broken up
  while (i < tokens.size()) {
    if (tokens[i].line_break) {
      lines.emplace_back();
      ++i;
      continue;
    }
    // Tokens glued together (no break between) move as one group, unless the group alone is
    // wider than the box: then it breaks where it must.
    std::size_t j = i;
    while (!tokens[j].breakable_after && j + 1 < tokens.size() && !tokens[j + 1].line_break) ++j;
    if (j > i && i >= split_end) {
      std::vector<const Token*> group;
      for (std::size_t k = i; k <= j; ++k) group.push_back(&tokens[k]);
      if (line_width(group) > box.x + 0.5f) split_end = j + 1;
    }
    if (i < split_end) j = i;  // the too-wide group, one token at a time
    if (!lines.back().tokens.empty()) {
      std::vector<const Token*> candidate = lines.back().tokens;
      for (std::size_t k = i; k <= j; ++k) candidate.push_back(&tokens[k]);
      if (line_width(candidate) > box.x + 0.5f) lines.emplace_back().wrapped = true;
    }
    for (std::size_t k = i; k <= j; ++k) lines.back().tokens.push_back(&tokens[k]);
    i = j + 1;
  }

  // A paragraph that wraps to end on one CJK character and its closing marks ("ん。") takes
  // the last piece of the line before down with it, when the line before keeps two or more.
  auto first_cp = [](const Token* t) {
    return t->text.empty() ? U'\0' : cp_at(t->text, 0, utf8_len_at(t->text, 0));
  };
  for (std::size_t li = 1; li < lines.size(); ++li) {
    auto& last = lines[li].tokens;
    auto& before = lines[li - 1].tokens;
    const bool paragraph_end = li + 1 == lines.size() || !lines[li + 1].wrapped;
    if (!lines[li].wrapped || !paragraph_end || last.empty() || before.empty()) continue;
    if (!is_cjk(first_cp(last.front())) || is_hangul(first_cp(last.front()))) continue;
    int characters = 0;
    bool one_group = true;
    for (std::size_t k = 0; k < last.size(); ++k) {
      if (!no_line_start(first_cp(last[k]))) ++characters;
      if (k + 1 < last.size() && last[k]->breakable_after) one_group = false;
    }
    if (!one_group || characters != 1) continue;
    std::size_t from = before.size() - 1;  // the start of the last unbreakable group
    while (from > 0 && !before[from - 1]->breakable_after) --from;
    if (from < 2) continue;
    std::vector<const Token*> moved(before.begin() + static_cast<std::ptrdiff_t>(from), before.end());
    moved.insert(moved.end(), last.begin(), last.end());
    if (line_width(moved) > box.x + 0.5f) continue;
    before.resize(from);
    last = std::move(moved);
  }

  // Place the lines: merge neighbouring tokens of one run into a piece.
  const glm::vec2 frac = engine::ui::alignment_fraction(alignment);
  std::vector<PlacedText> pieces;
  std::vector<float> line_widths, line_heights;
  float total_h = 0;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    std::vector<PlacedText> line_pieces;
    float lh = 0;
    for (const Token* t : lines[li].tokens) {
      const int px = px_of(t->run);
      lh = std::max(lh, measurer.line_height(px));
      if (!line_pieces.empty() && line_pieces.back().text.size() && line_pieces.back().px == px &&
          line_pieces.back().color == runs[t->run].color)
        line_pieces.back().text += t->text;
      else
        line_pieces.push_back({t->text, runs[t->run].color, px, {0, 0}, 0, 0, static_cast<int>(li)});
    }
    if (lh == 0) {  // an empty line keeps the height of the run it is in
      const int px = runs.empty() ? 1 : px_of(0);
      lh = measurer.line_height(px);
    }
    if (!line_pieces.empty()) line_pieces.back().text = trim_right(line_pieces.back().text);
    float lx = 0;
    for (auto& p : line_pieces) {
      p.position.x = lx;
      p.width = measurer.width(p.text, p.px);
      p.line_height = lh;
      p.position.y = total_h;
      lx += p.width;
    }
    std::erase_if(line_pieces, [](const PlacedText& p) { return p.text.empty(); });
    line_widths.push_back(lx);
    line_heights.push_back(lh);
    for (auto& p : line_pieces) pieces.push_back(std::move(p));
    total_h += lh;
  }
  float block_w = 0;
  for (float w : line_widths) block_w = std::max(block_w, w);
  // Vertical: fraction 1 is the top.
  const float top = (box.y - total_h) * (1.0f - frac.y);
  for (auto& p : pieces) {
    const float lw = line_widths[static_cast<std::size_t>(p.line)];
    p.position.x += (box.x - lw) * frac.x;
    // Pieces of smaller type sit on the line's baseline area (bottom-aligned in the line).
    p.position.y += top + (p.line_height - measurer.line_height(p.px));
  }
  out.pieces = std::move(pieces);
  out.size = {block_w, total_h};
  out.lines = static_cast<int>(lines.size());
  return out;
}

float caret_offset(std::string_view utf8, int caret, int px, TextMeasurer& measurer) {
  const std::size_t bytes = engine::ui::utf8_offset(utf8, caret);
  return measurer.width(utf8.substr(0, bytes), px);
}

}  // namespace platform::sdl
