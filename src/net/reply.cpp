// Reply splitting and readers.
#include "net/reply.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game::net {

// Turns pieces of a server reply into numbers and list elements, throwing ReplyStop at the first
// one that does not fit. A number has to use up its whole text, so "12a", " 12", "+12" and "" all
// stop the reply. Counts are held as decimal text, so add_to_count finds its entry through
// element, reads it with read_int and writes the sum back as text.
int read_int(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ReplyStop("not an integer: \"" + std::string(text) + "\"");
  return value;
}

float read_float(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also reads "nan" and "inf", which are no decimal numbers.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw ReplyStop("not a number: \"" + std::string(text) + "\"");
  return value;
}

const std::string& Pieces::at(std::size_t i) const {
  if (i >= pieces_.size()) throw ReplyStop("reply has no piece " + std::to_string(i));
  return pieces_[i];
}

// The result refers into `list`, so callers can assign through it, but only until the list is
// resized or replaced.
std::string& element(std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw ReplyStop("index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()));
  return list[static_cast<std::size_t>(index)];
}

void add_to_count(std::vector<std::string>& list, int index, int delta) {
  std::string& entry = element(list, index);
  // Summed in 64 bits, so 2147483647 + 1 reaches the range check as 2147483648 instead of
  // overflowing an int.
  const long long sum = static_cast<long long>(read_int(entry)) + delta;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
    throw ReplyStop("count out of range in element " + std::to_string(index));
  entry = std::to_string(sum);
}

}  // namespace game::net
