// Rendered text: each styled piece is shaped and rasterised once (white, tinted when drawn)
// and kept as a texture while it is used; pieces unused for a while are dropped. Also the
// measurer the layout uses, backed by the same fonts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/textures.h"

namespace platform::sdl {

class TextCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 300;  // frames a piece stays cached unused

  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of `utf8` at `px` in the face of `script` and `style`; nullptr for empty or
  // blank text.
  const Texture* get(std::string_view utf8, Script script, int px, FontStyle style = FontStyle::Body);
  // Drops pieces unused for kKeepFrames; call once a frame.
  void end_frame();
  // Drops every piece not drawn since the last end_frame (a screen just left).
  void forget_unused_this_frame();
  std::size_t size() const { return textures_.size(); }
  FontLibrary& fonts() { return fonts_; }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t last_used;
  };
  FontLibrary& fonts_;
  std::map<std::tuple<Script, FontStyle, int, std::string>, Entry, std::less<>> textures_;
  std::uint64_t frame_ = 0;
};

// Measures with the face of one script.
class FontMeasurer : public TextMeasurer {
 public:
  FontMeasurer(FontLibrary& fonts, Script script, FontStyle style = FontStyle::Body)
      : fonts_(fonts), script_(script), style_(style) {}
  float width(std::string_view utf8, int px) override;
  float line_height(int px) override;

 private:
  FontLibrary& fonts_;
  Script script_;
  FontStyle style_;
};

}  // namespace platform::sdl
