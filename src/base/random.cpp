// Uniform draws from a 64-bit Mersenne Twister.
#include "base/random.h"

namespace base {

double Random::value() {
  // 53 random bits scaled into [0, 1).
  return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::U(float a, float b) { return a + (b - a) * static_cast<float>(value()); }

int Random::RandInt(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection sampling: no modulo bias.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x;
  do {
    x = gen_();
  } while (x >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

}  // namespace base
