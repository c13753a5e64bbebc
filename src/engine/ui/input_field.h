// A single-line text input: its text, a character limit, the caret (in characters, not
// bytes), editing by typed text and edit keys while it is the selected control, a placeholder
// object shown only while the text is empty, and "on_end_edit" when editing ends (Enter or
// the selection moving away). Control characters are never entered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/binding.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class InputField : public Widget {
 public:
  std::string_view type_name() const override { return "InputField"; }
  // Properties: text, character_limit (0 = none), placeholder (relative path of the object
  // shown while empty), font_size, color, alignment, interactable.
  // Events: on_end_edit and on_value_changed (both called with the text when unbound to a
  // fixed argument).
  void configure(const nlohmann::json& settings) override;
  std::vector<Binding>* event(std::string_view name) override;
  std::vector<std::string_view> event_names() const override;
  std::string check_links() const override;
  void on_enable() override { refresh_placeholder(); }

  const std::string& text() const { return text_; }
  // Sets the text (cut to the character limit, control characters removed); the caret moves
  // to the end. No event is sent.
  void set_text(std::string_view text);
  int character_limit() const { return character_limit_; }
  void set_character_limit(int limit);
  // Caret position in characters, 0 .. length.
  int caret() const { return caret_; }
  void set_caret(int position);
  int length() const;  // characters

  int font_size() const { return font_size_; }
  Color color() const { return color_; }
  Alignment alignment() const { return alignment_; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  std::vector<Binding>& on_end_edit() { return on_end_edit_; }
  std::vector<Binding>& on_value_changed() { return on_value_changed_; }

  // Editing (the event system calls these while the field is selected).
  bool editing() const { return editing_; }
  void begin_edit();
  // Inserts typed UTF-8 text at the caret, as far as the limit allows.
  void insert(std::string_view utf8);
  // Replaces the whole text as typing would (cut to the limit), reporting on_value_changed.
  void replace_text(std::string_view utf8);
  // Applies an edit key; Enter ends editing.
  void edit_key(EditKey key);
  // Ends editing and reports on_end_edit (nothing when not editing).
  void end_edit();

  // The placeholder object, when the field has one and it exists.
  Object* placeholder() const;

 private:
  void changed();
  void refresh_placeholder();

  std::string text_;
  int character_limit_ = 0;
  int caret_ = 0;
  std::string placeholder_path_;
  int font_size_ = 14;
  Color color_{0.196f, 0.196f, 0.196f, 1.0f};
  Alignment alignment_ = Alignment::MiddleLeft;
  bool interactable_ = true;
  bool editing_ = false;
  std::vector<Binding> on_end_edit_;
  std::vector<Binding> on_value_changed_;
};

// UTF-8 helpers the input field edits with: the number of code points, and the byte offset
// of code point `index` (clamped to the end). Invalid bytes count as one character each.
int utf8_length(std::string_view text);
std::size_t utf8_offset(std::string_view text, int index);

}  // namespace engine::ui
