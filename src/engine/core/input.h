// What the player did this frame: pointer presses, moves and releases (in window pixels),
// the back key, the game's keys (held across frames), text entry and editing keys. Filled by the
// platform at the start of a frame.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Scroll };
  Kind kind;
  glm::vec2 position;  // window pixels, origin top-left
  int pointer_id = 0;
  float scroll = 0;  // wheel steps, Scroll only
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Keys a desktop player plays with: Action (space: strike, and reel while held), Net (N).
enum class GameKey { Action, Net };

class Input {
 public:
  void press_back() { back_ = true; }
  // The back key went down in this frame.
  bool back_pressed() const { return back_; }

  void push_pointer(PointerEvent event) { pointer_events_.push_back(event); }
  const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }

  void push_text(std::string utf8) { text_ += utf8; }
  const std::string& text() const { return text_; }
  void push_edit_key(EditKey key) { edit_keys_.push_back(key); }
  const std::vector<EditKey>& edit_keys() const { return edit_keys_; }

  // A game key went down (`down`) or came up; a key held down repeats nothing.
  void set_game_key(GameKey key, bool down);
  // The key went down in this frame / is held now.
  bool game_key_pressed(GameKey key) const { return pressed_[index(key)]; }
  bool game_key_held(GameKey key) const { return held_[index(key)]; }

 private:
  friend class Engine;  // starts each frame
  // Clears what belonged to the previous frame.
  void begin_frame();

  static constexpr std::size_t index(GameKey key) { return static_cast<std::size_t>(key); }

  bool back_ = false;
  std::array<bool, 2> pressed_{};
  std::array<bool, 2> held_{};
  std::vector<PointerEvent> pointer_events_;
  std::string text_;
  std::vector<EditKey> edit_keys_;
};

}  // namespace engine
