// The seedable uniform random source the game and the server share. value() is uniform in
// [0, 1); U(a, b) = a + (b - a) * value(); RandInt(a, b) is uniform over a .. b - 1 (a when
// b <= a). Deterministic for a seed on every platform (no library distributions).
#pragma once

#include <cstdint>
#include <random>

namespace base {

class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : gen_(seed) {}
  void seed(std::uint64_t seed) { gen_.seed(seed); }

  double value();
  // Out of line and without fused multiply-adds, so the game and the server draw the same bits.
  float U(float a, float b);
  int RandInt(int a, int b);

 private:
  std::mt19937_64 gen_;
};

}  // namespace base
