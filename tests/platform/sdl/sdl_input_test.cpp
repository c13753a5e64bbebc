// SDL events to the engine's input: the back key once per press, pointer positions in
// framebuffer pixels, only the left button, typed text and repeating edit keys, quit.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/sdl/sdl_input.h"

namespace {

using platform::sdl::translate_event;

// The events are filled in by hand and handed straight to translate_event, so no window or event
// queue takes part. Value initialisation zeroes every field that is not set here, which leaves the
// key symbol and the repeat flag as the only differences between key cases.
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(SdlInput, TheBackKeyGoesDownOncePerPress) {
  struct Case {
    const char* name;
    SDL_Event event;
    bool back;
  };
  const Case cases[] = {
      {"escape", key(SDLK_ESCAPE), true},
      {"android back", key(SDLK_AC_BACK), true},
      {"escape held (repeat)", key(SDLK_ESCAPE, true), false},
      {"android back held (repeat)", key(SDLK_AC_BACK, true), false},
      {"another key", key(SDLK_a), false},
  };
  for (const Case& c : cases) {
    // A fresh Input for each case, so a back press recorded by one case cannot satisfy or spoil
    // the next.
    engine::Input input;
    glm::vec2 last{0, 0};
    // False means "keep running"; the quit event at the end of the next test is the one that must
    // return true.
    EXPECT_FALSE(translate_event(c.event, input, {1, 1}, last)) << c.name;
    EXPECT_EQ(input.back_pressed(), c.back) << c.name;
  }
}

TEST(SdlInput, PointerTextAndEditKeys) {
  engine::Input input;
  glm::vec2 last{0, 0};
  const glm::vec2 high_dpi{2, 2};
  translate_event(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), input, high_dpi, last);
  // The right press falls between the left press and release: if it got through, there would be
  // three events instead of two.
  translate_event(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50), input, high_dpi, last);
  translate_event(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21), input, high_dpi, last);
  ASSERT_EQ(input.pointer_events().size(), 2u) << "only the left button is the pointer";
  EXPECT_EQ(input.pointer_events()[0].kind, engine::PointerEvent::Kind::Down);
  // The scale multiplies each axis: 10 x 2 = 20 and 20 x 2 = 40.
  EXPECT_EQ(input.pointer_events()[0].position, glm::vec2(20, 40)) << "window points to framebuffer pixels";
  EXPECT_EQ(input.pointer_events()[1].kind, engine::PointerEvent::Kind::Up);
  EXPECT_EQ(input.pointer_events()[1].position, glm::vec2(22, 42));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array, so the copy is bounded by that array's size and
  // always ends in a null.
  SDL_strlcpy(text.text.text, "낚시", sizeof text.text.text);
  translate_event(text, input, high_dpi, last);
  translate_event(key(SDLK_BACKSPACE), input, high_dpi, last);
  // Unlike the back key, a repeat counts here, so one press and one repeat give two Backspace
  // entries.
  translate_event(key(SDLK_BACKSPACE, true), input, high_dpi, last);
  EXPECT_EQ(input.text(), "낚시");
  EXPECT_EQ(input.edit_keys(),
            (std::vector<engine::EditKey>{engine::EditKey::Backspace, engine::EditKey::Backspace}))
      << "a held edit key repeats";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(translate_event(quit, input, high_dpi, last));
}

}  // namespace
