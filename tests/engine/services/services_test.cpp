// The typed service slots of one engine: made once on first use, lent and withdrawn, and
// destroyed in the reverse order of their making.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/services.h"

namespace {

// The zero default tells a newly made instance from one that has been written to.
struct Counter {
  int n = 0;
};

TEST(Services, AServiceIsMadeOnceAndFoundByItsType) {
  engine::Services services;
  // This check has to come before the first get, which fills the slot; find reports an empty slot
  // as null.
  EXPECT_EQ(services.find<Counter>(), nullptr);
  services.get<Counter>().n = 3;
  EXPECT_EQ(services.get<Counter>().n, 3) << "the second get finds the first one";
  EXPECT_EQ(services.find<Counter>(), &services.get<Counter>());
  services.emplace<Counter>();
  EXPECT_EQ(services.get<Counter>().n, 0) << "emplace replaces";
}

TEST(Services, ALentServiceIsTheOwnersUntilWithdrawn) {
  engine::Services services;
  Counter first, second;
  services.lend(first);
  EXPECT_EQ(services.find<Counter>(), &first);
  services.lend(second);
  EXPECT_EQ(services.find<Counter>(), &second) << "the later one takes the place";
  services.withdraw(first);
  EXPECT_EQ(services.find<Counter>(), &second) << "withdrawing another one changes nothing";
  services.withdraw(second);
  EXPECT_EQ(services.find<Counter>(), nullptr);
}

// Global, because a destructor has no other way to report to the test.
std::vector<std::string> g_gone;
// Each N is a type of its own, so three instantiations take three separate slots.
template <int N>
struct Noted {
  ~Noted() { g_gone.push_back(std::to_string(N)); }
};

TEST(Services, OwnedServicesGoInReverseOrder) {
  g_gone.clear();
  {
    // The inner scope ends the container's life, and with it the three services, before the list
    // is compared.
    engine::Services services;
    services.get<Noted<1>>();
    services.get<Noted<2>>();
    services.get<Noted<3>>();
  }
  EXPECT_EQ(g_gone, (std::vector<std::string>{"3", "2", "1"}));
}

}  // namespace
