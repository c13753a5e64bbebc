// Event translation.
#include "platform/sdl/sdl_input.h"

namespace platform::sdl {

// Turns one SDL event into at most one call on the engine's input. `last` carries the pointer
// position between calls: motion and left-button events store it already scaled, and a wheel event
// reads it back, so the caller must pass the same variable each time. Only SDL_QUIT returns true;
// an event or key with no case is dropped.
bool translate_event(const SDL_Event& e, engine::Input& input, glm::vec2 scale, glm::vec2& last) {
  using Kind = engine::PointerEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      // With a scale of 2, a press at (100, 50) is stored and pushed as (200, 100).
      last = glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * scale;
      input.push_pointer({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, last});
      break;
    case SDL_MOUSEMOTION:
      last = glm::vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * scale;
      input.push_pointer({Kind::Move, last});
      break;
    case SDL_MOUSEWHEEL:
      input.push_pointer({Kind::Scroll, last, 0, e.wheel.preciseY});
      break;
    case SDL_TEXTINPUT:
      input.push_text(e.text.text);
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          if (!e.key.repeat) input.press_back();  // a held key goes down once
          break;
        case SDLK_SPACE:
          // Game keys are held states, so this stays true until the matching SDL_KEYUP clears it;
          // key repeats only set it again.
          input.set_game_key(engine::GameKey::Action, true);
          break;
        case SDLK_n:
          input.set_game_key(engine::GameKey::Net, true);
          break;
        // Repeats are let through for the editing keys, so holding Backspace goes on pushing
        // edits.
        case SDLK_BACKSPACE:
          input.push_edit_key(engine::EditKey::Backspace);
          break;
        case SDLK_DELETE:
          input.push_edit_key(engine::EditKey::Delete);
          break;
        case SDLK_LEFT:
          input.push_edit_key(engine::EditKey::Left);
          break;
        case SDLK_RIGHT:
          input.push_edit_key(engine::EditKey::Right);
          break;
        case SDLK_HOME:
          input.push_edit_key(engine::EditKey::Home);
          break;
        case SDLK_END:
          input.push_edit_key(engine::EditKey::End);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          input.push_edit_key(engine::EditKey::Enter);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_SPACE) input.set_game_key(engine::GameKey::Action, false);
      if (e.key.keysym.sym == SDLK_n) input.set_game_key(engine::GameKey::Net, false);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform::sdl
