// Single-line text input: editing at a caret counted in characters, limit, placeholder.
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/props.h"

namespace engine::ui {

namespace {

// Edits one line of UTF-8 text at a caret that counts characters, not bytes. Incoming text is
// stripped of control characters and cut to the limit, then the caret is converted to a byte
// offset wherever the string is modified. User edits end in changed(), which updates the
// placeholder before it invokes the value bindings, while set_text() changes the text silently.
// Finishing an edit that was begun invokes the end bindings once.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the character starting at text[i] (1 for a stray byte).
std::size_t char_bytes(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xC3 starts a two-byte character, since 0xC3 >> 5
  // is 6. Truncated or broken sequences fall back to 1 below, so loops over the text keep
  // advancing.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if (!is_continuation(static_cast<unsigned char>(text[i + k]))) return 1;
  return n;
}

// Drops control characters (newlines, tabs, escape codes) and DEL.
std::string without_controls(std::string_view text) {
  std::string out;
  for (char ch : text) {
    // Where char is signed, bytes of 0x80 and above would be negative and get dropped as control
    // characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) continue;
    out += ch;
  }
  return out;
}

// The first `count` characters of `text`.
std::string_view first_chars(std::string_view text, int count) {
  return text.substr(0, utf8_offset(text, count));
}

}  // namespace

int utf8_length(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); i += char_bytes(text, i)) ++n;
  return n;
}

std::size_t utf8_offset(std::string_view text, int index) {
  std::size_t i = 0;
  // An index past the end stops at the text's size. In "aéb", index 2 gives byte 3, because é
  // takes two bytes.
  for (int k = 0; k < index && i < text.size(); ++k) i += char_bytes(text, i);
  return std::min(i, text.size());
}

void InputField::configure(const nlohmann::json& settings) {
  Props p(settings);
  std::string text;
  p.read("text", text);
  p.read("character_limit", character_limit_);
  if (character_limit_ < 0) Props::fail("character_limit", "must be 0 (no limit) or more");
  p.read("placeholder", placeholder_path_);
  p.read("font_size", font_size_);
  if (font_size_ <= 0) Props::fail("font_size", "must be positive");
  p.read_color("color", color_);
  p.read_enum("alignment", alignment_, parse_alignment, kAlignmentNames);
  p.read("interactable", interactable_);
  p.finish();
  // Text is set last so that the limit just read applies to it; no value event fires.
  set_text(text);
}

std::vector<Binding>* InputField::event(std::string_view name) {
  if (name == "on_end_edit") return &on_end_edit_;
  if (name == "on_value_changed") return &on_value_changed_;
  return nullptr;
}

std::vector<std::string_view> InputField::event_names() const { return {"on_end_edit", "on_value_changed"}; }

std::string InputField::check_links() const {
  if (!placeholder_path_.empty() && !object().find_child(placeholder_path_))
    return "input_field.placeholder: no child \"" + placeholder_path_ + "\"";
  return {};
}

Object* InputField::placeholder() const {
  return placeholder_path_.empty() ? nullptr : object().find_child(placeholder_path_);
}

int InputField::length() const { return utf8_length(text_); }

void InputField::set_text(std::string_view text) {
  std::string clean = without_controls(text);
  // The copy is needed because first_chars() returns a view into the very string being assigned.
  if (character_limit_ > 0) clean = std::string(first_chars(clean, character_limit_));
  text_ = std::move(clean);
  caret_ = length();
  refresh_placeholder();
}

void InputField::set_character_limit(int limit) {
  character_limit_ = std::max(0, limit);
  // Going through set_text() trims text beyond the new limit and also moves the caret to the end.
  set_text(std::string(text_));
}

void InputField::set_caret(int position) { caret_ = std::clamp(position, 0, length()); }

void InputField::begin_edit() {
  if (editing_) return;
  editing_ = true;
  caret_ = length();
}

void InputField::insert(std::string_view utf8) {
  std::string clean = without_controls(utf8);
  if (clean.empty()) return;
  if (character_limit_ > 0) {
    // Only what fits goes in: with a limit of 8 and 6 characters present, a paste of 5 keeps its
    // first 2. A full field ignores the input and fires no event.
    const int room = character_limit_ - length();
    if (room <= 0) return;
    clean = std::string(first_chars(clean, room));
  }
  text_.insert(utf8_offset(text_, caret_), clean);
  caret_ += utf8_length(clean);
  changed();
}

void InputField::replace_text(std::string_view utf8) {
  const std::string before = text_;
  set_text(utf8);
  // Compared after cleaning and trimming, so input that ends up as the same text fires no event.
  if (text_ != before) changed();
}

void InputField::edit_key(EditKey key) {
  const int len = length();
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) {
        // Both ends are converted to byte offsets so that a multi-byte character is removed whole.
        const std::size_t from = utf8_offset(text_, caret_ - 1);
        text_.erase(from, utf8_offset(text_, caret_) - from);
        --caret_;
        changed();
      }
      break;
    case EditKey::Delete:
      if (caret_ < len) {
        const std::size_t from = utf8_offset(text_, caret_);
        text_.erase(from, utf8_offset(text_, caret_ + 1) - from);
        changed();
      }
      break;
    case EditKey::Left:
      caret_ = std::max(0, caret_ - 1);
      break;
    case EditKey::Right:
      caret_ = std::min(len, caret_ + 1);
      break;
    case EditKey::Home:
      caret_ = 0;
      break;
    case EditKey::End:
      caret_ = len;
      break;
    case EditKey::Enter:
      end_edit();
      break;
  }
}

void InputField::end_edit() {
  if (!editing_) return;
  // Cleared before the bindings run, so a binding that calls end_edit() again returns at the check
  // above.
  editing_ = false;
  invoke_all(on_end_edit_, Arg{text_});
}

void InputField::changed() {
  refresh_placeholder();
  invoke_all(on_value_changed_, Arg{text_});
}

void InputField::refresh_placeholder() {
  // Text can be set before the field belongs to an object, and the placeholder lookup needs that
  // object.
  if (!attached()) return;
  if (Object* p = placeholder()) p->set_shown(text_.empty());
}

}  // namespace engine::ui
