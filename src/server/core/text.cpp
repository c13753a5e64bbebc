// Cleaning player text, normalising nicknames (utf8proc) and formatting decimals for replies.
#include "server/core/text.h"

#include <utf8proc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace server::core {
namespace {

// Length of the UTF-8 sequence starting at text[i], 0 when it is not a valid, shortest form
// of a scalar value (overlong forms, surrogates and values above U+10FFFF are invalid).
std::size_t sequence_length(std::string_view text, std::size_t i) {
  // Plain `char` may be signed, and a byte from 0x80 up would then shift as a negative number and
  // match no pattern below.
  const auto c = static_cast<unsigned char>(text[i]);
  // The lead byte's top bits give the length: 0xE2 >> 4 is 14, so three bytes. A continuation byte
  // (0x80 to 0xBF) matches none and gives 0.
  const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // Also refuses a sequence cut off by the end of the text, so the reads of `text[i + k]` below
  // stay in range.
  if (n == 0 || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return 0;
  const auto c1 = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
  if (n == 2 && c < 0xC2) return 0;                                 // overlong
  if (n == 3 && c == 0xE0 && c1 < 0xA0) return 0;                   // overlong
  if (n == 3 && c == 0xED && c1 >= 0xA0) return 0;                  // surrogates D800..DFFF
  if (n == 4 && c == 0xF0 && c1 < 0x90) return 0;                   // overlong
  if (n == 4 && (c > 0xF4 || (c == 0xF4 && c1 >= 0x90))) return 0;  // above U+10FFFF
  return n;
}

// Expects one whole sequence as measured by `sequence_length`. Sequences of three or four bytes
// are always kept, and so is U+00A0 (C2 A0), the first code point after the C1 controls.
bool is_stripped(std::string_view sequence, PlayerTextUse use) {
  if (sequence.size() == 2) {  // C1 controls U+0080..U+009F
    return static_cast<unsigned char>(sequence[0]) == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
  }
  if (sequence.size() != 1) return false;
  const auto c = static_cast<unsigned char>(sequence[0]);
  if (c < 0x20 || c == 0x7f || c == '&' || c == '#' || c == '$' || c == '<' || c == '>') return true;
  // The chat reply splits only on & $ #, so a message keeps its ordinary punctuation.
  return use == PlayerTextUse::InReplies && (c == ',' || c == ':' || c == ';');
}

// Calls `each(code_point, bytes)` for every code point of valid UTF-8 `text`.
template <typename Each>
void for_each_code_point(std::string_view text, Each each) {
  for (std::size_t i = 0; i < text.size();) {
    utf8proc_int32_t cp = 0;
    const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                    static_cast<utf8proc_ssize_t>(text.size() - i), &cp);
    // Invalid input ends the walk silently, so callers see just the part before it. Stopping on 0
    // as well keeps the loop from standing still.
    if (n <= 0) return;
    each(cp, text.substr(i, static_cast<std::size_t>(n)));
    i += static_cast<std::size_t>(n);
  }
}

// Returns an empty string when utf8proc reports an error, such as invalid UTF-8. The length is
// passed explicitly, so a zero byte does not end the text.
std::string mapped(std::string_view text, utf8proc_option_t options) {
  utf8proc_uint8_t* out = nullptr;
  const auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                              static_cast<utf8proc_ssize_t>(text.size()), &out, options);
  if (n < 0) return {};
  // utf8proc allocates the result with malloc, so it must be released with `free`; the owner does
  // so even if building the string throws.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(out, &std::free);
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(n));
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = sequence_length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The limit counts kept code points, not stripped ones, and the cut falls between whole sequences:
// "a<b>c" with a limit of 2 gives "ab".
std::string clean_player_text(std::string_view text, std::size_t max_chars, PlayerTextUse use) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size() && chars < max_chars;) {
    const std::size_t n = sequence_length(text, i);
    if (n == 0) {
      // Skips a single byte, not the length the lead byte promised, so a valid character right
      // after a broken sequence survives.
      ++i;
      continue;
    }
    if (!is_stripped(text.substr(i, n), use)) {
      out.append(text.substr(i, n));
      ++chars;
    }
    i += n;
  }
  return out;
}

// A text never has more code points than bytes, so this limit cannot cut it and any difference
// comes from a removed character. The default use applies: a chat line with a comma is not clean
// here.
bool is_clean_player_text(std::string_view text) { return clean_player_text(text, text.size() + 1) == text; }

std::size_t utf8_length(std::string_view text) {
  std::size_t n = 0;
  // Counts the bytes that are not continuation bytes, so "é" (two bytes) counts once. The result
  // is a code point count only for valid UTF-8.
  for (unsigned char c : text)
    if ((c >> 6) != 2) ++n;
  return n;
}

std::string nfkc(std::string_view text) {
  // An empty result can therefore mean invalid input as well as empty input.
  if (!is_valid_utf8(text)) return {};
  return mapped(text, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT));
}

std::string normalised_nickname(std::string_view text) {
  std::string out;
  // The temporary string from `nfkc` lives until this whole call ends, so the views handed to the
  // lambda stay valid.
  for_each_code_point(nfkc(text), [&](utf8proc_int32_t cp, std::string_view bytes) {
    // The category test alone would miss some of these: the Hangul fillers are classed as letters.
    if (utf8proc_get_property(cp)->ignorable) return;  // zero-width and filler characters
    switch (utf8proc_category(cp)) {
      case UTF8PROC_CATEGORY_CC:
      case UTF8PROC_CATEGORY_CF:
      case UTF8PROC_CATEGORY_CS:
      case UTF8PROC_CATEGORY_CO:
      case UTF8PROC_CATEGORY_CN:
      case UTF8PROC_CATEGORY_ZL:
      case UTF8PROC_CATEGORY_ZP:
        return;
      // Ordinary spaces (category ZS) land here and are kept, unlike the line and paragraph
      // separators above.
      default:
        out.append(bytes);
    }
  });
  return out;
}

bool fits_for_normalising(std::string_view text, std::size_t max_bytes) {
  // The size test comes first, so the walk below covers at most `max_bytes` bytes.
  if (text.size() > max_bytes) return false;
  std::size_t run = 0;
  bool fits = true;
  for_each_code_point(text, [&](utf8proc_int32_t cp, std::string_view) {
    // A code point with combining class 0 starts the count again: 30 marks in a row pass, the 31st
    // fails.
    run = utf8proc_get_property(cp)->combining_class != 0 ? run + 1 : 0;
    if (run > kMaxCombiningRun) fits = false;
  });
  return fits;
}

NicknameInput read_nickname(std::string_view raw) {
  NicknameInput in;
  // Must come before both normalising calls below, whose cost this check bounds.
  if (!fits_for_normalising(raw, kNicknameInputMaxBytes)) {
    in.refused = true;
    return in;
  }
  in.normalised = normalised_nickname(raw);
  // Both sides are NFKC forms, so full-width letters alone do not set the flag; a removed
  // zero-width space does. Invalid UTF-8 makes both sides empty, leaving the flag false and the
  // nickname empty without `refused`.
  in.had_invisible = in.normalised != nfkc(raw);
  return in;
}

// Goes by category alone, so a filler classed as a letter counts as visible. Pass text that
// `normalised_nickname` has already stripped.
bool has_visible_character(std::string_view text) {
  bool visible = false;
  for_each_code_point(text, [&](utf8proc_int32_t cp, std::string_view) {
    switch (utf8proc_category(cp)) {
      case UTF8PROC_CATEGORY_LU:
      case UTF8PROC_CATEGORY_LL:
      case UTF8PROC_CATEGORY_LT:
      case UTF8PROC_CATEGORY_LM:
      case UTF8PROC_CATEGORY_LO:
      case UTF8PROC_CATEGORY_ND:
      case UTF8PROC_CATEGORY_NL:
      case UTF8PROC_CATEGORY_NO:
      case UTF8PROC_CATEGORY_PC:
      case UTF8PROC_CATEGORY_PD:
      case UTF8PROC_CATEGORY_PS:
      case UTF8PROC_CATEGORY_PE:
      case UTF8PROC_CATEGORY_PI:
      case UTF8PROC_CATEGORY_PF:
      case UTF8PROC_CATEGORY_PO:
      case UTF8PROC_CATEGORY_SM:
      case UTF8PROC_CATEGORY_SC:
      case UTF8PROC_CATEGORY_SK:
      case UTF8PROC_CATEGORY_SO:
        visible = true;
        break;
      default:
        break;
    }
  });
  return visible;
}

// "Ann", "ANN" and the same name in full-width letters all give "ann", and ignorable characters
// are dropped. Text utf8proc rejects gives an empty key.
std::string nickname_key(std::string_view nickname) {
  return mapped(nickname,
                static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                               UTF8PROC_IGNORE | UTF8PROC_CASEFOLD));
}

std::string short_decimal(double v) {
  char buffer[32];
  for (int precision = 1; precision <= 7; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
    // Takes the first precision that reads back as the same float. A float 0.1 widened to double
    // is 0.10000000149..., yet one digit already matches and gives "0.1". Comparing as doubles
    // would fail at every precision here.
    if (static_cast<float>(std::stod(buffer)) == static_cast<float>(v)) break;
  }
  return buffer;
}

}  // namespace server::core
