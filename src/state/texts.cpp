// The lenient readers of the string table and the state's text lists.
#include "state/texts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "state/variables.h"

namespace game {

namespace {
// Reads numbers out of text lists without failing and writes changed counts back as text. The
// element readers fetch through element_text and parse through text_number, while text_integer
// goes straight to the parser. Missing and malformed entries both end as 0, so a caller cannot
// tell them from a stored 0. Trimming also drops one leading '+', which from_chars does not
// accept: " +12" becomes "12".
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class Number>
Number text_number(std::string_view text) {
  text = trimmed(text);
  Number value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12a" gives 0 and not 12. Empty text and a number too
  // large for the type give 0 as well.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

template <class Number>
Number element_number(const std::vector<std::string>& list, int index) {
  return text_number<Number>(element_text(list, index));
}
}  // namespace

std::string string_text(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= variables.stringlist.size()) return {};
  return variables.stringlist[static_cast<std::size_t>(n)].str;
}

const std::string& element_text(const std::vector<std::string>& list, int index) {
  // Static, so the returned reference outlives the call. A reference to a real element holds only
  // until the list is resized or changed.
  static const std::string kEmpty;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return kEmpty;
  return list[static_cast<std::size_t>(index)];
}

long long text_integer(std::string_view text) { return text_number<long long>(text); }

int element_int(const std::vector<std::string>& list, int index) { return element_number<int>(list, index); }

float element_float(const std::vector<std::string>& list, int index) {
  return element_number<float>(list, index);
}

void set_element_text(std::vector<std::string>& list, int index, std::string text) {
  if (index < 0) return;
  // Index 4 in a list of two grows it to five elements, with 2 and 3 left empty.
  if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1);
  list[static_cast<std::size_t>(index)] = std::move(text);
}

void add_to_element(std::vector<std::string>& list, int index, int delta) {
  if (index < 0) return;
  if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1, "0");
  // Added as long long so the sum cannot overflow before it is clamped: 2147483647 plus 1 stays
  // 2147483647. An element that is no number counts as 0, so "x" plus 3 becomes "3".
  const long long sum = static_cast<long long>(element_int(list, index)) + delta;
  const long long clamped =
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  list[static_cast<std::size_t>(index)] = std::to_string(clamped);
}

}  // namespace game
