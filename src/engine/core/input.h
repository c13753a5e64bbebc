// What the player did this frame: pointer presses, moves and releases (in window pixels),
// the back key, text entry and editing keys. Filled by the platform at the start of a frame.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Scroll };
  Kind kind;
  glm::vec2 position;  // window pixels, origin top-left
  int pointer_id = 0;
  float scroll = 0;    // wheel steps, Scroll only
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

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

 private:
  friend class Engine;  // starts each frame
  // Clears what belonged to the previous frame.
  void begin_frame();

  bool back_ = false;
  std::vector<PointerEvent> pointer_events_;
  std::string text_;
  std::vector<EditKey> edit_keys_;
};

}  // namespace engine
