// NewBehaviourScript quits on the back key, and only on it.
#include <gtest/gtest.h>

#include "diag/new_behaviour_script.h"
#include "engine/core/engine.h"

namespace {

// Runs a scene holding one NewBehaviourScript and presses the back key through a frame system.
// Setting press gives a single press, because on_input clears it after use. Frames without a press
// come first, to show that the script does not quit by itself.
struct BackKey : engine::FrameSystem {
  bool press = false;
  void on_input(engine::Input& input) override {
    if (press) input.press_back();
    press = false;
  }
};

TEST(NewBehaviourScript, QuitsWhenTheBackKeyGoesDown) {
  engine::Engine engine;
  BackKey back;
  engine.add_system(back);
  engine.scenes().set_builder(
      [](engine::Scene& s) { s.create("quit").add_component<game::diag::NewBehaviourScript>(); });
  engine.scenes().load("S");
  for (int i = 0; i < 5; ++i) engine.frame();
  EXPECT_FALSE(engine.device().quit_requested());
  back.press = true;
  engine.frame();
  EXPECT_TRUE(engine.device().quit_requested());
  // `back` is destroyed before `engine`, so it has to leave the engine first.
  engine.remove_system(back);
}

}  // namespace
