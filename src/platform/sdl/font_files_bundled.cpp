// The faces the browser build packages (the CMake settings SALTLINE_WEB_FONT_*): DejaVu Sans
// for Latin, Dosis ExtraBold for Latin titles, and the Noto Sans CJK collection at the face
// index of each language (Japanese 0, Korean 1, Simplified 2, Traditional Chinese 3).
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/sdl/fonts.h"

namespace platform::sdl {

namespace {
constexpr const char* kLatinFile = "/fonts/latin.ttf";
constexpr const char* kCjkFile = "/fonts/cjk.ttc";
constexpr const char* kDisplayLatinFile = "/fonts/display_latin.otf";

int cjk_index(Script script) {
  switch (script) {
    case Script::Japanese:
      return 0;
    case Script::Korean:
      return 1;
    case Script::ChineseSimplified:
      return 2;
    case Script::ChineseTraditional:
      return 3;
    case Script::Latin:
      break;
  }
  return 0;
}
}  // namespace

FontFace find_face(Script script) {
  FontFace f;
  f.file = script == Script::Latin ? kLatinFile : kCjkFile;
  f.index = script == Script::Latin ? 0 : cjk_index(script);
  if (!std::filesystem::exists(f.file))
    throw std::runtime_error("the page's package has no " + f.file + " (rebuild it with scripts/web.sh)");
  return f;
}

FontFace find_display_face(Script script) {
  // The CJK faces' bold collection is as large as the regular one, so Han and Hangul titles
  // keep the regular face in the browser build.
  if (script != Script::Latin || !std::filesystem::exists(kDisplayLatinFile)) return {};
  return {kDisplayLatinFile, 0};
}

FontFace find_bold_face(Script) { return {}; }

}  // namespace platform::sdl
