// Font files found by fontconfig: the desktop's lookup of each script's face.
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/fonts.h"

namespace platform::sdl {

namespace {
// Body faces by name: Latin text always uses DejaVu Sans (fonts-dejavu-core), so it looks the
// same whatever the system language (fontconfig would otherwise prefer a CJK face's Latin in
// Chinese locales), and CJK text Noto Sans CJK (fonts-noto-cjk), so that a display family
// installed beside it never becomes the body text.
const char* body_family(Script script) {
  switch (script) {
    case Script::Korean:
      return "Noto Sans CJK KR";
    case Script::Japanese:
      return "Noto Sans CJK JP";
    case Script::ChineseSimplified:
      return "Noto Sans CJK SC";
    case Script::ChineseTraditional:
      return "Noto Sans CJK TC";
    case Script::Latin:
      break;
  }
  return "DejaVu Sans";
}

// Display faces for titles and big numbers, all heavy and rounded where the script has one:
// Dosis ExtraBold (fonts-dosis) for Latin, NanumSquareRound ExtraBold (fonts-nanum-extra) for
// Korean, Motoya L Maruberi (fonts-motoya-l-maruberi) for Japanese and Traditional Chinese,
// Smiley Sans (fonts-smiley-sans) for Simplified Chinese. Maruberi has only a medium weight,
// so it is emboldened to stand beside the others.
struct DisplayFamily {
  const char* family;
  int weight;
  bool embolden = false;
};
DisplayFamily display_family(Script script) {
  switch (script) {
    case Script::Korean:
      return {"NanumSquareRound", FC_WEIGHT_EXTRABOLD};
    case Script::Japanese:
    case Script::ChineseTraditional:
      return {"MotoyaLMaru", FC_WEIGHT_REGULAR, true};
    case Script::ChineseSimplified:
      return {"Smiley Sans", FC_WEIGHT_REGULAR};
    case Script::Latin:
      break;
  }
  return {"Dosis", FC_WEIGHT_EXTRABOLD};
}

// The face fontconfig matches for `lang`, preferring `family` at `weight`; an empty face when
// none really supports the language. With `family_only` the face must be of `family` and need
// not cover the whole language (the display faces: each string is checked for its glyphs).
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
    const bool supports = family_only || (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                                          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) !=
                                              FcLangDifferentLang);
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
  FontFace f = lookup(script_language(script), body_family(script));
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
  const DisplayFamily d = display_family(script);
  FontFace f = lookup(script_language(script), d.family, d.weight, true);
  f.embolden = d.embolden && !f.file.empty();
  return f;
}

FontFace find_bold_face(Script script) {
  static const bool started = FcInit();
  if (!started) throw std::runtime_error("cannot start fontconfig");
  return lookup(script_language(script), body_family(script), FC_WEIGHT_BOLD);
}

}  // namespace platform::sdl
