// Font files found by fontconfig: the desktop's lookup of each script's face.
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/fonts.h"

namespace platform::sdl {

namespace {
// Latin text always uses this face (fonts-dejavu-core), so it looks the same whatever the
// system language; fontconfig would otherwise prefer a CJK face's Latin in Chinese locales.
constexpr const char* kLatinFamily = "DejaVu Sans";

FontFace lookup(const char* lang, bool latin) {
  FcPattern* pattern = FcPatternCreate();
  if (latin) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kLatinFamily));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FontFace face;
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    FcLangSet* langs = nullptr;
    // Only a font that really supports the language counts (fontconfig always matches something).
    const bool supports =
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
    if (supports && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      face.file = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
    FcPatternDestroy(match);
  }
  return face;
}
}  // namespace

FontFace find_face(Script script) {
  static const bool started = FcInit();
  if (!started) throw std::runtime_error("cannot start fontconfig");
  FontFace f = lookup(script_language(script), script == Script::Latin);
  if (f.file.empty()) {
    if (script == Script::Latin)
      throw std::runtime_error(
          "fontconfig finds no sans-serif font for Latin text (install fonts-dejavu-core)");
    throw std::runtime_error(std::string("fontconfig finds no font for \"") + script_language(script) +
                             "\" (install fonts-noto-cjk)");
  }
  return f;
}

}  // namespace platform::sdl
