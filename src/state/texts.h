// Reading the game state's texts: string N of the loaded string table and the elements of the
// text lists the state keeps (owned counts, reply pieces). Each reader is lenient: a missing
// string or element reads as empty, and an element that is no number reads as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// String `n` of variables.stringlist, already in the player's language; empty when there is no
// such string.
std::string string_text(int n);

// Element `index` of `list`; the empty text when the list is shorter or the index negative.
const std::string& element_text(const std::vector<std::string>& list, int index);
// Element `index` as an integer or a decimal number: blanks around it and a leading '+' are
// allowed; 0 when the list is shorter or the text is not a number that fits.
int element_int(const std::vector<std::string>& list, int index);
float element_float(const std::vector<std::string>& list, int index);
// `text` as a decimal integer, read as element_int reads an element but in long long's range
// (a competition's prize, a count of minutes).
long long text_integer(std::string_view text);
// Sets element `index` to `text`, growing the list with empty texts when it is shorter; a
// negative index changes nothing.
void set_element_text(std::vector<std::string>& list, int index, std::string text);
// Adds `delta` to the count kept as decimal text in element `index`, growing the list with "0"
// entries when it is shorter; the sum stops at the ends of int's range. A negative index
// changes nothing.
void add_to_element(std::vector<std::string>& list, int index, int delta);

}  // namespace game
