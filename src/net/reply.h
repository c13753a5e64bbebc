// Reading server replies: splitting on one separator (empty pieces kept), and readers that end
// a reply's handling at the first missing piece, non-number or index outside a list by
// throwing ReplyStop, which the request frame catches; what was written before stays.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace game::net {

// Thrown by the readers below; caught by the request frame. Never leaves the net library.
class ReplyStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every piece between separators: "a,,b," gives "a", "", "b", ""; "" gives one empty piece.
using engine::split;

// The whole text as a 32-bit signed decimal integer / a finite single-precision decimal float.
int read_int(std::string_view text);
float read_float(std::string_view text);

// A reply cut into pieces, with readers that stop at a missing piece.
class Pieces {
 public:
  Pieces(std::string_view text, char separator) : pieces_(split(text, separator)) {}
  std::size_t size() const { return pieces_.size(); }
  const std::string& at(std::size_t i) const;
  int int_at(std::size_t i) const { return read_int(at(i)); }
  float float_at(std::size_t i) const { return read_float(at(i)); }
  std::vector<std::string> list_at(std::size_t i, char separator = ',') const {
    return split(at(i), separator);
  }

 private:
  std::vector<std::string> pieces_;
};

// Element `index` of a string list; ReplyStop when outside it.
std::string& element(std::vector<std::string>& list, int index);
// Adds `delta` to the count held as decimal text in element `index`.
void add_to_count(std::vector<std::string>& list, int index, int delta);

}  // namespace game::net
