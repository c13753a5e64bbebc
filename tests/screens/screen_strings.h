// Test strings for the screens' rules: string N reads "S<N>", so a test can tell which
// string a text was made from.
#pragma once

#include <string>

namespace game::screens::test {

// Fills variables.stringlist with "S0" .. "S<count-1>" and clears the table lists.
void use_numbered_strings(int count = 500);
inline std::string S(int n) { return "S" + std::to_string(n); }

}  // namespace game::screens::test
