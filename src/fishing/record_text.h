// Reading the game state's text lists as the fishing scene does: an element "as an integer"
// or "as a decimal number" is 0 when the list is shorter or the text is not a number, and
// string N is the text of row N of the string table (empty when there is no such row).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::fishing {

int element_int(const std::vector<std::string>& list, int index);
float element_float(const std::vector<std::string>& list, int index);
// The element's text, or the empty text when the list is shorter.
std::string element_text(const std::vector<std::string>& list, int index);
// Adds `delta` to the count kept as decimal text in element `index`, growing the list with "0"
// entries when it is shorter.
void add_to_element(std::vector<std::string>& list, int index, int delta);

// String `n` of variables.stringlist, already in the player's language.
std::string string_text(int n);

// A float as the log writes it: the shortest plain text that reads back the same ("0.8", "20").
std::string log_number(float value);

// r of the competition time factor: element 0 over element 11 as decimals. The default
// record ("-1", "-1") gives 1; an element 11 of 0 (no division possible) also gives 1.
float competition_time_ratio(const std::vector<std::string>& competition_info);

// The competition is running: element 0 is not "-1" and element 1 is not "0".
bool competition_is_running(const std::vector<std::string>& competition_info);

}  // namespace game::fishing
