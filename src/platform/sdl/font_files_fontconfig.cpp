// Font files found by fontconfig: the desktop's lookup of each script's face.
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/fonts.h"

namespace platform::sdl {

namespace {
// Latin text always uses this face (fonts-dejavu-core), so it looks the same whatever the
// system language; fontconfig would otherwise prefer a CJK face's Latin in Chinese locales.
constexpr const char* kLatinFamily = "DejaVu Sans";

// The display face of Latin text (fonts-dosis): rounded, condensed and heavy, for titles and
// big numbers.
constexpr const char* kDisplayLatinFamily = "Dosis";

// The face fontconfig matches for `lang`, preferring `family` (nullptr: any sans-serif) at
// `weight`; an empty face when none really supports the language, or when `family` is asked
// for and fontconfig finds another.
FontFace lookup(const char* lang, const char* family, int weight = FC_WEIGHT_REGULAR,
                bool family_only = false) {
  FcPattern* pattern = FcPatternCreate();
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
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
    FcChar8* matched_family = nullptr;
    const bool family_ok =
        !family_only || (FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
                         std::string_view(reinterpret_cast<const char*>(matched_family)) == family);
    if (supports && family_ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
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
  FontFace f = lookup(script_language(script), script == Script::Latin ? kLatinFamily : nullptr);
  if (f.file.empty()) {
    if (script == Script::Latin)
      throw std::runtime_error(
          "fontconfig finds no sans-serif font for Latin text (install fonts-dejavu-core)");
    throw std::runtime_error(std::string("fontconfig finds no font for \"") + script_language(script) +
                             "\" (install fonts-noto-cjk)");
  }
  return f;
}

FontFace find_display_face(Script script) {
  static const bool started = FcInit();
  if (!started) throw std::runtime_error("cannot start fontconfig");
  return script == Script::Latin
             ? lookup(script_language(script), kDisplayLatinFamily, FC_WEIGHT_EXTRABOLD, true)
             : lookup(script_language(script), nullptr, FC_WEIGHT_BOLD);
}

}  // namespace platform::sdl
