// libFuzzer target: any scene-file text is either built or refused with a SceneFileError;
// nothing else escapes and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scenefile/scenefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  static engine::ComponentRegistry registry;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    engine::Scene scene(engine, "fuzz");
    engine::scenefile::build_scene(engine, scene, text, "scenes/fuzz.json", registry);
  } catch (const engine::scenefile::SceneFileError&) {
  }
  return 0;
}
