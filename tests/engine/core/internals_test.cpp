// The frame loop's own steps and the scene graph's bookkeeping are reachable only by the engine
// itself: game code and tests cannot call them. Checked at compile time.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

// Each concept holds when the call is accessible from outside the engine.
template <class T>
concept BeginsFrames = requires(T& t) {
  t.begin_frame();
};
template <class T>
concept RunsDueCalls = requires(T& t) {
  t.run_due(0.0);
}
|| requires(T& t) { t.set_now(0.0); };
template <class T>
concept EndsFrames = requires(T& t) {
  t.end_of_frame();
}
|| requires(T& t) { t.set_in_frame(true); };
template <class T>
concept ResumesRoutines = requires(T& t) {
  t.resume_ready();
};
template <class T>
concept KeepsTheGraph = requires(T& t) {
  t.set_live_root(true);
}
|| requires(T& t) { t.sync_activation(); }
|| requires(T& t) { t.purge_destroyed(); }
|| requires(T& t) { t.run_destroy_callbacks(); };
template <class T>
concept UsedByGameCode = requires(T& t) {
  t.is_live();
  t.destroy();
};

static_assert(!BeginsFrames<engine::Clock>);
static_assert(!BeginsFrames<engine::Input>);
static_assert(!RunsDueCalls<engine::Scheduler>);
static_assert(!EndsFrames<engine::SceneManager>);
static_assert(!ResumesRoutines<engine::RoutineRunner>);
static_assert(!KeepsTheGraph<engine::Object>);
static_assert(UsedByGameCode<engine::Object>);

TEST(EngineInternals, AreCheckedAtCompileTime) { SUCCEED(); }

}  // namespace
