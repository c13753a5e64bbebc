// Fonts for Latin, Korean, Japanese and both Chinese scripts, opened through SDL2_ttf at the
// face index find_face names, and chosen per string by its script (SDL2_ttf has no fallback,
// so one face must cover a whole string).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <SDL2/SDL_ttf.h>

namespace platform::sdl {

enum class Script { Latin, Korean, Japanese, ChineseSimplified, ChineseTraditional };
// Body text; the display face of titles and big numbers (font_files_fontconfig.cpp names
// them); and the body face's bold, which sets a display text whose face lacks one of its glyphs.
enum class FontStyle { Body, Display, Bold };
const char* script_language(Script script);  // the fontconfig language asked for

// The script a string needs: Hangul -> Korean, kana -> Japanese, other Han characters ->
// `han` (the player's Chinese or Japanese preference), anything else Latin.
Script script_of(std::string_view utf8, Script han = Script::ChineseSimplified);

// Code points of a UTF-8 string (invalid bytes become U+FFFD).
std::u32string decode_utf8(std::string_view utf8);

struct FontFace {
  std::string file;
  int index = 0;
  bool embolden = false;  // drawn with SDL2_ttf's synthetic bold (a face lighter than its peers)
};

// The file and face index of `script`'s face; throws std::runtime_error naming what to
// install when there is none. Desktop builds ask fontconfig (font_files_fontconfig.cpp), the
// browser build names the faces it packages (font_files_bundled.cpp).
FontFace find_face(Script script);
// The display face of `script` (titles, big numbers), or an empty face where there is none.
FontFace find_display_face(Script script);
// The bold body face of `script`, or an empty face where there is none.
FontFace find_bold_face(Script script);

class FontLibrary {
 public:
  // Looks every script up; throws std::runtime_error when no font covers Latin text, and
  // names the missing package when a CJK script has no font.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const FontFace& face(Script script, FontStyle style = FontStyle::Body) const;
  // The font of `script` at `px` pixels (opened once).
  TTF_Font* font(Script script, int px, FontStyle style = FontStyle::Body);
  // Whether the face of `script` has a glyph for every character of `utf8` (spaces and line
  // breaks aside).
  bool covers(Script script, std::string_view utf8, FontStyle style = FontStyle::Body);
  // The style `utf8` is set in when `wanted`: a display text whose display face lacks one of
  // its glyphs ("钓" in a Japanese face) is set in the bold body face, whole.
  FontStyle style_for(Script script, std::string_view utf8, FontStyle wanted);

 private:
  std::map<std::pair<FontStyle, Script>, FontFace> faces_;
  std::map<std::tuple<Script, FontStyle, int>, TTF_Font*> open_;
  std::map<Script, std::map<std::string, bool, std::less<>>> display_covers_;
};

}  // namespace platform::sdl
