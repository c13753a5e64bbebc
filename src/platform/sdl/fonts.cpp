// Script detection and the open fonts.
#include "platform/sdl/fonts.h"

#include <stdexcept>

namespace platform::sdl {

// Works out which script a string needs and keeps the fonts that draw it. script_of() decodes the
// text and settles on one script for the whole string. FontLibrary resolves a face for each script
// and style when it is built, then opens sizes on demand and holds them until it is destroyed.
// style_for() uses covers() to see whether a display face can set a text, and remembers the
// answer.
const char* script_language(Script script) {
  switch (script) {
    case Script::Korean:
      return "ko";
    case Script::Japanese:
      return "ja";
    case Script::ChineseSimplified:
      return "zh-cn";
    case Script::ChineseTraditional:
      return "zh-tw";
    case Script::Latin:
      break;
  }
  return "en";
}

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead. A sequence cut off by the end of the string is treated the same way.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // read.
    i += ok ? static_cast<std::size_t>(len) : 1;
  }
  return out;
}

// Hangul or kana decides at once, but Han is only noted, because kana may follow: "釣り" is Japanese
// whatever `han` says. CJK punctuation and full-width forms count as Han.
Script script_of(std::string_view utf8, Script han) {
  bool has_han = false;
  for (char32_t cp : decode_utf8(utf8)) {
    if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
      return Script::Korean;
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)) return Script::Japanese;
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x3000 && cp <= 0x303F) ||
        (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0xF900 && cp <= 0xFAFF))
      has_han = true;
  }
  return has_han ? han : Script::Latin;
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  for (Script s : {Script::Latin, Script::Korean, Script::Japanese, Script::ChineseSimplified,
                   Script::ChineseTraditional}) {
    const FontFace body = find_face(s);
    faces_[{FontStyle::Body, s}] = body;
    // Where a display or bold face is missing, its texts keep the body face.
    const FontFace bold = find_bold_face(s);
    faces_[{FontStyle::Bold, s}] = bold.file.empty() ? body : bold;
    const FontFace display = find_display_face(s);
    // Reads the Bold entry stored just above, which may itself be the body face, so the order of
    // these steps matters.
    faces_[{FontStyle::Display, s}] = display.file.empty() ? faces_[{FontStyle::Bold, s}] : display;
  }
}

const FontFace& FontLibrary::face(Script script, FontStyle style) const { return faces_.at({style, script}); }

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit() shuts the library down.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  open_.clear();
  TTF_Quit();
}

TTF_Font* FontLibrary::font(Script script, int px, FontStyle style) {
  // Clamped before the key is built, so sizes of 0 and below share the 1 pixel font. The library
  // owns the returned pointer.
  px = std::max(px, 1);
  auto key = std::make_tuple(script, style, px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const FontFace& f = face(script, style);
  TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), px, f.index);
  if (!font) throw std::runtime_error("cannot open font " + f.file + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (f.embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open_[key] = font;
  return font;
}

bool FontLibrary::covers(Script script, std::string_view utf8, FontStyle style) {
  // Any size would do, as the glyphs a face has do not depend on it; a fixed one opens a single
  // font per face.
  TTF_Font* f = font(script, 16, style);
  for (char32_t cp : decode_utf8(utf8)) {
    // Spaces, and the word joiner the layout keeps words together with and never draws.
    if (cp == ' ' || cp == '\n' || cp == '\t' || cp == 0x3000 || cp == 0xA0 || cp == 0x2060) continue;
    if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return false;
  }
  return true;
}

FontStyle FontLibrary::style_for(Script script, std::string_view utf8, FontStyle wanted) {
  if (wanted != FontStyle::Display) return wanted;
  auto& known = display_covers_[script];
  auto it = known.find(utf8);
  // Kept per script and exact string, so the glyph check runs once for a text drawn every frame.
  if (it == known.end()) it = known.emplace(std::string(utf8), covers(script, utf8, wanted)).first;
  return it->second ? FontStyle::Display : FontStyle::Bold;
}

}  // namespace platform::sdl
