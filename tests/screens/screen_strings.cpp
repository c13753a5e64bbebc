// Numbered test strings for the screens' rule tests.
#include "screen_strings.h"

#include "state/variables.h"

namespace game::screens::test {

void use_numbered_strings(int count) {
  variables = Variables{};
  for (int n = 0; n < count; ++n) variables.stringlist.push_back(StringItem{S(n)});
}

}  // namespace game::screens::test
