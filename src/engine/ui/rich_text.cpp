// Rich-text parsing: tags are recognised, matched as a stack, and only matched pairs style
// the text; everything else stays literal.
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

#include "engine/ui/props.h"

namespace engine::ui {

namespace {

enum class TagKind { Color, Size };

struct Token {
  std::string_view source;  // the token's characters in the input
  bool is_tag = false;
  bool closing = false;
  TagKind kind = TagKind::Color;
  Color color{};
  int size = 0;
  bool matched = false;
};

constexpr int kMaxFontSize = 1000;  // font sizes above this are taken as malformed tags

// Recognises a tag at the start of `rest` (which begins with '<').
std::optional<Token> read_tag(std::string_view rest) {
  const auto end = rest.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = rest.substr(0, end + 1);
  const std::string_view body = tag.substr(1, tag.size() - 2);
  Token t;
  t.source = tag;
  t.is_tag = true;
  if (body == "/color" || body == "/size") {
    t.closing = true;
    t.kind = body == "/color" ? TagKind::Color : TagKind::Size;
    return t;
  }
  if (body.starts_with("color=")) {
    t.kind = TagKind::Color;
    if (!parse_hex_color(body.substr(6), t.color)) return std::nullopt;
    return t;
  }
  if (body.starts_with("size=")) {
    const std::string_view digits = body.substr(5);
    t.kind = TagKind::Size;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), t.size);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty() || digits[0] == '-' ||
        digits[0] == '+' || t.size <= 0 || t.size > kMaxFontSize)
      return std::nullopt;
    return t;
  }
  return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t literal_start = 0;
  std::size_t i = 0;
  auto flush = [&](std::size_t upto) {
    if (upto > literal_start) tokens.push_back(Token{text.substr(literal_start, upto - literal_start)});
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      if (auto tag = read_tag(text.substr(i))) {
        flush(i);
        tokens.push_back(*tag);
        i += tag->source.size();
        literal_start = i;
        continue;
      }
    }
    ++i;
  }
  flush(text.size());
  return tokens;
}

// Marks the tags that pair up properly: a closing tag closes the innermost open tag of its kind
// only when that is the innermost open tag of all.
void match(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.is_tag) continue;
    if (!t.closing) {
      open.push_back(i);
    } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
      t.matched = true;
      tokens[open.back()].matched = true;
      open.pop_back();
    }
  }
}

void append(std::vector<TextRun>& runs, std::string_view text, Color color, int size) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color && runs.back().font_size == size) {
    runs.back().text += text;
    return;
  }
  runs.push_back(TextRun{std::string(text), color, size});
}

}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view text, Color base_color, int base_font_size) {
  std::vector<Token> tokens = tokenize(text);
  match(tokens);
  struct Style {
    Color color;
    int size;
  };
  std::vector<Style> styles{{base_color, base_font_size}};
  std::vector<TextRun> runs;
  for (const Token& t : tokens) {
    if (!t.is_tag || !t.matched) {
      append(runs, t.source, styles.back().color, styles.back().size);
    } else if (t.closing) {
      styles.pop_back();
    } else {
      Style next = styles.back();
      if (t.kind == TagKind::Color)
        next.color = t.color;
      else
        next.size = t.size;
      styles.push_back(next);
    }
  }
  return runs;
}

std::string strip_rich_text(std::string_view text) {
  std::string out;
  for (const TextRun& run : parse_rich_text(text, Color(1.0f), 1)) out += run.text;
  return out;
}

}  // namespace engine::ui
