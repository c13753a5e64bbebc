// Splitting on a separator with empty pieces kept.
#include "base/text.h"

#include <algorithm>
#include <cctype>

namespace base {

// Scans left to right and cuts at each separator, so n separators give n + 1 pieces.
std::vector<std::string_view> split_views(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // After a trailing separator `start` equals the text's size, which substr accepts: "a," ends
      // with start = 2 and adds a last empty piece.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string> split(std::string_view text, char separator) {
  // The views are copied into strings, so the result outlives `text`.
  const auto views = split_views(text, separator);
  return {views.begin(), views.end()};
}

std::string replace_all(std::string text, std::string_view what, std::string_view with) {
  // An empty `what` is found at every position, so the loop below would never end.
  if (what.empty()) return text;
  // The search resumes after the inserted text, so a `with` that contains `what` is not replaced
  // again: "a" to "aa" in "a" stops after one step.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold for bytes
           // above 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string to_hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(count * 2, '0');
  for (std::size_t i = 0; i < count; ++i) {
    // High four bits first, then the low four: byte 0xAF gives "af".
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace base
