// Scheduled calls: delays, repeats, cancellation by name, and drops with the component.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace {

// Checks when named calls and waiting routines run, using the engine's own clock instead of real
// waiting. Counter exposes two operations that the scheduler reaches by name and stores the clock
// time of each call. The fixture's builder points `counter` at the component of the newest scene,
// so the pointer changes with a reload. Tests schedule calls or start routines on it, advance
// whole frames, and then count what ran.
struct Counter : engine::Component {
  std::vector<std::pair<std::string, double>> calls;
  std::string_view type_name() const override { return "counter"; }
  Counter() {
    expose("tick", [this] { calls.emplace_back("tick", engine().clock().time_since_start()); });
    expose("tock", [this] { calls.emplace_back("tock", engine().clock().time_since_start()); });
  }
};

struct SchedulerTest : ::testing::Test {
  engine::Engine engine;
  Counter* counter = nullptr;
  void SetUp() override {
    engine.scenes().set_builder(
        [this](engine::Scene& s) { counter = &s.create("c").add_component<Counter>(); });
    engine.scenes().load("S");
    engine.frame();  // t = 0
  }
  void run_seconds(double s) {
    // Takes off a tiny margin so that rounding in the summed frame times cannot cost an extra
    // frame. Time moves in whole frames, so the clock may still end slightly past the requested
    // span.
    const double end = engine.clock().time_since_start() + s - 1e-9;
    while (engine.clock().time_since_start() < end) engine.frame();
  }
  int count(const std::string& name) {
    return static_cast<int>(std::count_if(counter->calls.begin(), counter->calls.end(),
                                          [&](auto& c) { return c.first == name; }));
  }
};

TEST_F(SchedulerTest, DelayedAndRepeatingCallsFallDueInOrder) {
  engine.scheduler().invoke(*counter, "tock", 0.5);
  engine.scheduler().invoke_repeating(*counter, "tick", 0.2, 0.2);
  // Ticks fall due at 0.2, 0.4, 0.6, 0.8 and 1.0, which makes five; the extra 0.02 gets safely
  // past the last one and stays short of 1.2.
  run_seconds(1.02);
  EXPECT_EQ(count("tick"), 5);
  EXPECT_EQ(count("tock"), 1);
  ASSERT_GE(counter->calls.size(), 3u);
  EXPECT_EQ(counter->calls[0].first, "tick");
  // A call runs in a frame at or after its due time, so it may be late by up to a frame.
  EXPECT_NEAR(counter->calls[0].second, 0.2, 1.0 / 30 + 1e-6);
}

TEST_F(SchedulerTest, CancelStopsEveryScheduleOfTheNameOnly) {
  engine.scheduler().invoke_repeating(*counter, "tick", 0.1, 0.1);
  engine.scheduler().invoke(*counter, "tick", 0.3);
  engine.scheduler().invoke(*counter, "tock", 0.3);
  EXPECT_TRUE(engine.scheduler().is_invoking(*counter, "tick"));
  // One cancel removes both the repeating and the single "tick", and leaves "tock" pending.
  engine.scheduler().cancel(*counter, "tick");
  EXPECT_FALSE(engine.scheduler().is_invoking(*counter, "tick"));
  run_seconds(0.5);
  EXPECT_EQ(count("tick"), 0);
  EXPECT_EQ(count("tock"), 1);
}

TEST_F(SchedulerTest, TwoSchedulesOfOneNameAreIndependent) {
  engine.scheduler().invoke(*counter, "tick", 0.1);
  // The second request adds to the first and does not replace it, so both 0.1 and 0.4 fire within
  // the half second.
  engine.scheduler().invoke(*counter, "tick", 0.4);
  run_seconds(0.5);
  EXPECT_EQ(count("tick"), 2);
}

TEST_F(SchedulerTest, CallsAndRoutinesOfAnUnloadedSceneAreDropped) {
  bool resumed = false;
  bool flag = false;
  engine.scheduler().invoke(*counter, "tick", 0.1);
  // The lambda takes references as parameters instead of capturing: the closure is a temporary
  // that dies with this statement, while parameters live on in the coroutine's frame. The
  // referenced locals must outlast the routine.
  counter->start_routine([](bool& flag_ref, bool& resumed_ref) -> engine::Routine {
    co_await engine::until([&] { return flag_ref; });
    resumed_ref = true;
  }(flag, resumed));
  EXPECT_EQ(engine.routines().waiting(), 1u);
  engine.scenes().load("S");  // a new instance of the scene: the old counter is gone
  // The condition turns true only after the reload, so a routine that had survived would resume
  // and be noticed.
  flag = true;
  Counter* fresh = counter;
  run_seconds(0.3);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(engine.routines().waiting(), 0u);
  // The new counter has the same type and operation names, so this shows that the old call did not
  // move over to it.
  EXPECT_TRUE(fresh->calls.empty());
}

TEST_F(SchedulerTest, RoutineResumesWhenItsConditionHolds) {
  bool flag = false;
  int step = 0;
  counter->start_routine([](bool& f, int& s) -> engine::Routine {
    s = 1;
    co_await engine::until([&] { return f; });
    s = 2;
  }(flag, step));
  EXPECT_EQ(step, 1) << "first step runs when started";
  // A frame with the condition still false leaves the routine suspended at its first step.
  engine.frame();
  EXPECT_EQ(step, 1);
  flag = true;
  engine.frame();
  EXPECT_EQ(step, 2);
}

}  // namespace
