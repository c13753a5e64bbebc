// The headless device from options, screen-size parsing, and the null sound backend's
// installation.
#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "platform/headless/headless_platform.h"

namespace {

using platform::headless::ScreenSize;

// Checks that a screen size is read strictly, that a headless device reports the options it was
// made from, and that the null sound backend is in place just while its owner lives. The parser is
// tried on a table of texts, where a refused text gives std::nullopt. The other two tests build
// real Settings and Engine objects and look at them afterwards, since the device stores its
// install id in the one and NullBackends swaps the backend of the other.
TEST(ScreenSize, ParsesWidthByHeightAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<ScreenSize> want;
  };
  // Both numbers must be positive, joined by a lower-case 'x' with no spaces and nothing after
  // them. 99999 is refused for its size, so there is an upper limit somewhere above the accepted
  // 2048.
  const Case cases[] = {
      {"720x1280", ScreenSize{720, 1280}},
      {"1536x2048", ScreenSize{1536, 2048}},
      {"1x1", ScreenSize{1, 1}},
      {"", std::nullopt},
      {"720", std::nullopt},
      {"x1280", std::nullopt},
      {"720x", std::nullopt},
      {"0x1280", std::nullopt},
      {"-720x1280", std::nullopt},
      {"720x1280x3", std::nullopt},
      {"720 x 1280", std::nullopt},
      {"99999x1280", std::nullopt},
      {"720X1280", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::headless::parse_screen_size(c.text), c.want) << c.text;
}

TEST(HeadlessDevice, AnswersFromItsOptions) {
  engine::Settings settings;
  platform::headless::HeadlessOptions options;
  options.screen = {1536, 2048};
  options.platform = engine::Platform::Android;
  options.language = engine::SystemLanguage::Japanese;
  auto device = platform::headless::make_device(settings, options);
  EXPECT_EQ(device->screen_width(), 1536);
  EXPECT_EQ(device->screen_height(), 2048);
  EXPECT_EQ(device->platform(), engine::Platform::Android);
  EXPECT_EQ(device->system_language(), engine::SystemLanguage::Japanese);
  // The install id is made once and kept (in memory, for an in-memory store).
  const std::string id = device->unique_identifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(device->unique_identifier(), id);
  // The id comes from the settings entry, which is what lets a later device on the same store
  // answer with the same one.
  EXPECT_EQ(settings.get_string("install_id"), id);
}

TEST(NullBackends, InstallANullSoundBackendWhileTheyLive) {
  engine::Engine engine;
  // Remembers the address of the original backend, so the last line can tell that this very object
  // is back.
  engine::audio::AudioBackend* before = &engine::audio::backend(engine);
  {
    // Lives in an inner scope because its destructor does the restoring.
    platform::headless::NullBackends backends(engine);
    EXPECT_EQ(&engine::audio::backend(engine), &backends.audio());
    const auto voice = engine::audio::backend(engine).play("sound/touch", 1.0f, false);
    EXPECT_TRUE(backends.audio().playing(voice));
    // Starts are counted by sound name, so one play gives 1.
    EXPECT_EQ(backends.audio().starts().at("sound/touch"), 1);
  }
  EXPECT_EQ(&engine::audio::backend(engine), before);
}

}  // namespace
