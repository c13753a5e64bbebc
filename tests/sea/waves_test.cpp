// The wave model: heights against the closed form, the wind turning every wave and texture
// scroll, sharpening, the property clamps, and the parameters handed to the sea material.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sea/ocean.h"
#include "sea/vector_helpers.h"

namespace {

using game::sea::Ocean;

constexpr float kPi = 3.14159265f;

// One wave's closed form: scale × (0.5 sin(k (dir · p + offset)) + 0.5)^exponent.
float one_wave(float scale, float length, float exponent, float angle_deg, float offset, glm::vec2 p) {
  const float a = angle_deg * kPi / 180;
  const float phase = (std::cos(a) * p.x + std::sin(a) * p.y + offset) * 2 * kPi / length;
  return scale * std::pow(0.5f * std::sin(phase) + 0.5f, exponent);
}

struct OceanFixture : ::testing::Test {
  engine::Engine engine;
  engine::Object sea{engine, "Ocean"};
  Ocean& ocean = sea.add_component<Ocean>();

  void only_wave0() {
    for (int i = 1; i < 4; ++i) ocean.SetWaveScale(i, 0);
  }
};

TEST_F(OceanFixture, HeightsMatchTheClosedFormOfTheWaveSum) {
  sea.transform().set_position({0, 2, 0});
  // All scales 0: the sea object's height everywhere, and nothing above it.
  for (int i = 0; i < 4; ++i) ocean.SetWaveScale(i, 0);
  ocean.UpdateParams(0.5f);
  EXPECT_EQ(ocean.positionTop, ocean.position);
  for (glm::vec3 p : {glm::vec3(0), glm::vec3(13, 99, -7), glm::vec3(-1000, 0, 250)})
    EXPECT_FLOAT_EQ(ocean.GetHeightAt(p), 2.0f);

  // Wave 0 alone (scale 0.5, length 8): phase π/2 at x = 2 gives its full scale, −π/2 at x = −2
  // gives 0, phase 0 at x = 0 gives half of it; y of the point is ignored.
  ocean.SetWaveScale(0, 0.5f);
  ocean.waveOffsets = glm::vec4(0);  // the phases start again from 0
  ocean.UpdateParams(0);
  struct Case {
    glm::vec3 p;
    float above_base;
  };
  for (const Case c :
       {Case{{2, 0, 0}, 0.5f}, Case{{-2, 50, 0}, 0.0f}, Case{{0, -3, 0}, 0.25f}, Case{{2, 0, 9}, 0.5f}}) {
    SCOPED_TRACE(c.p.x);
    EXPECT_NEAR(ocean.GetHeightAt(c.p) - 2.0f, c.above_base, 1e-5);
  }

  // The default waves over time, at points all round: the full closed form.
  ocean.SetWaveScale(0, 0.5f);
  ocean.SetWaveScale(1, 2);
  ocean.SetWindAngle(30);
  ocean.SetWaveScale(2, 0.3f);
  ocean.SetWaveAngle(2, 200);
  ocean.SetWaveSpeed(2, 0.7f);
  ocean.SetWaveSharpness(2, 2.5f);
  float t = 0;
  for (float dt : {0.0f, 0.033f, 1.0f, 7.5f}) {
    ocean.UpdateParams(dt);
    t += dt;
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(3.3f, -1.7f), glm::vec2(-40, 25), glm::vec2(120, 80)}) {
      const float expected = 2 + one_wave(0.5f, 8, 1, 30, 1 * t, p) + one_wave(2, 30, 4, 47, 3 * t, p) +
                             one_wave(0.3f, 10, 2.5f, 230, 0.7f * t, p);
      EXPECT_NEAR(ocean.GetHeightAt({p.x, 0, p.y}), expected, 2e-4)
          << "t " << t << " at " << p.x << "," << p.y;
      EXPECT_GE(ocean.GetHeightAt({p.x, 0, p.y}), ocean.position);
      EXPECT_LE(ocean.GetHeightAt({p.x, 0, p.y}), ocean.positionTop);
    }
  }
  EXPECT_NEAR(ocean.positionTop, 2 + 0.5f + 2 + 0.3f, 1e-6);
}

TEST_F(OceanFixture, WindTurnsEveryWaveAndEveryTextureScroll) {
  only_wave0();
  ocean.UpdateParams(0);
  const float calm = ocean.GetHeightAt({2, 0, 0});
  ocean.SetWindAngle(90);
  ocean.UpdateParams(0);
  EXPECT_NEAR(ocean.GetHeightAt({0, 0, 2}), calm, 1e-5) << "what lay along x now lies along z";
  EXPECT_NEAR(ocean.waveDirection01.x, 0, 1e-6);
  EXPECT_NEAR(ocean.waveDirection01.y, 1, 1e-6);
  // Wave 1's own 17° plus the wind's 90°.
  EXPECT_NEAR(ocean.waveDirection01.z, std::cos(107 * kPi / 180), 1e-6);
  // Texture scrolls: normal map 0 (angle 0) now scrolls along +y, the foam (180°) along −y.
  ocean.UpdateParams(2);
  EXPECT_NEAR(ocean.normalMapOffset0.x, 0, 1e-5);
  EXPECT_NEAR(ocean.normalMapOffset0.y, 0.5f * 2, 1e-5);
  EXPECT_NEAR(ocean.foamMapOffset.y, -0.05f * 2, 1e-5);
  EXPECT_NEAR(ocean.normalMapOffset1.x, std::cos(126 * kPi / 180) * 0.3f * 2, 1e-5);
  // Offsets only grow: the wave offsets are speed × time.
  EXPECT_NEAR(ocean.waveOffsets.x, 2, 1e-6);
  EXPECT_NEAR(ocean.waveOffsets.y, 6, 1e-6);
}

TEST_F(OceanFixture, SharpnessNarrowsTheCrests) {
  only_wave0();
  // A point a sixth of a wave past the crest: s = 0.5 sin(π/2 − π/3) + 0.5 = 0.75.
  const glm::vec3 p{2 - 8.0f / 6, 0, 0};
  for (float e : {1.0f, 2.0f, 4.0f}) {
    ocean.SetWaveSharpness(0, e);
    ocean.UpdateParams(0);
    EXPECT_NEAR(ocean.GetHeightAt(p), 0.5f * std::pow(0.75f, e), 1e-5) << e;
    EXPECT_NEAR(ocean.GetHeightAt({2, 0, 0}), 0.5f, 1e-5) << "the crest keeps its height";
  }
  EXPECT_NEAR(ocean.waveDerivativeConstants.x, 0.5f * 0.5f * (2 * kPi / 8) * 4, 1e-5);
}

TEST_F(OceanFixture, PropertiesClampWhatTheyStore) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<float()> get;
    float expected;
  };
  const Case cases[] = {
      {"WindAngle 400", [&] { ocean.SetWindAngle(400); }, [&] { return ocean.windAngle; }, 360},
      {"WindAngle -5", [&] { ocean.SetWindAngle(-5); }, [&] { return ocean.windAngle; }, 0},
      {"WaveAngle3 720", [&] { ocean.SetWaveAngle(3, 720); }, [&] { return ocean.waveAngles.w; }, 360},
      {"WaveSpeed1 -1", [&] { ocean.SetWaveSpeed(1, -1); }, [&] { return ocean.waveSpeeds.y; }, 0},
      {"WaveScale2 -3", [&] { ocean.SetWaveScale(2, -3); }, [&] { return ocean.waveScales.z; }, 0},
      {"WaveLength0 0", [&] { ocean.SetWaveLength(0, 0); }, [&] { return ocean.waveLengths.x; },
       std::numeric_limits<float>::denorm_min()},
      {"WaveLength1 -8", [&] { ocean.SetWaveLength(1, -8); }, [&] { return ocean.waveLengths.y; },
       std::numeric_limits<float>::denorm_min()},
      {"WaveSharpness0 0.5", [&] { ocean.SetWaveSharpness(0, 0.5f); }, [&] { return ocean.waveExponents.x; },
       1},
      {"NormalMapAngle1 361", [&] { ocean.SetNormalMapAngle(1, 361); }, [&] { return ocean.normalMapAngle1; },
       360},
      {"NormalMapSpeed0 -1", [&] { ocean.SetNormalMapSpeed(0, -1); }, [&] { return ocean.normalMapSpeed0; },
       0},
      {"FoamMapAngle -1", [&] { ocean.SetFoamMapAngle(-1); }, [&] { return ocean.foamMapAngle; }, 0},
      {"FoamMapSpeed -1", [&] { ocean.SetFoamMapSpeed(-1); }, [&] { return ocean.foamMapSpeed; }, 0},
      {"SceneCameraFarPlane -1", [&] { ocean.SetSceneCameraFarPlane(-1); },
       [&] { return ocean.sceneCameraFarPlane; }, 0},
      {"ScreenSpaceMeshBoundsSize -1", [&] { ocean.SetScreenSpaceMeshBoundsSize(-1); },
       [&] { return ocean.meshBoundsSize; }, 0},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(c.get(), c.expected) << c.what;
  }
  // Scene files set through the same properties and name unknown keys.
  ocean.configure({{"WindAngle", 500}, {"WaveSharpness2", 0}});
  EXPECT_EQ(ocean.windAngle, 360);
  EXPECT_EQ(ocean.waveExponents.z, 1);
  EXPECT_THROW(ocean.configure({{"WaveHeight0", 1}}), std::invalid_argument);
  EXPECT_THROW(ocean.configure({{"WindAngle", "north"}}), std::invalid_argument);
}

TEST_F(OceanFixture, MaterialGetsTheWavesTheScrollsTheLightAndTheDeepWaterBlend) {
  // Without a material, or without "wv_NormalMap0", nothing is sent and the waves still move.
  ocean.UpdateParams(1);
  ocean.SendParamsToMaterial();
  ocean.mat = std::make_shared<engine::render::Material>("sea");
  ocean.SendParamsToMaterial();
  EXPECT_FALSE(ocean.mat->has_property("wv_WaveScales"));

  auto& p = ocean.mat->params();
  p.set_texture("wv_NormalMap0", "sea/normal0");
  p.set_texture_scale("wv_NormalMap0", {4, 2});
  p.set_texture("wv_FoamMap", "sea/foam");
  p.set_float("wv_DeepWaterIntensityZenith", 1.0f);
  p.set_float("wv_DeepWaterIntensityHorizon", 0.4f);
  p.set_float("wv_DeepWaterIntensityDark", 0.1f);
  ocean.SendParamsToMaterial();
  EXPECT_EQ(p.get_vector("wv_WaveScales"), ocean.waveScales);
  EXPECT_EQ(p.get_vector("wv_WaveOffsets"), ocean.waveOffsets);
  EXPECT_EQ(p.get_vector("wv_WaveDerivativeConstants"), ocean.waveDerivativeConstants);
  EXPECT_EQ(p.get_texture_offset("wv_NormalMap0"), ocean.normalMapOffset0 * glm::vec2(4, 2))
      << "times its tiling";
  EXPECT_EQ(p.get_vector("wv_LightDir"), glm::vec4(0, 1, 0, 0)) << "no sun: from straight above";
  EXPECT_FLOAT_EQ(p.get_float("wv_DeepWaterScalar"), 1.0f);

  engine::Object sun(engine, "sun");
  ocean.sun = &sun;
  struct Case {
    glm::vec3 euler;
    glm::vec3 light;
    float scalar;
  };
  const Case cases[] = {
      {{90, 0, 0}, {0, 1, 0}, 1.0f},    // pointing straight down: the zenith intensity
      {{0, 0, 0}, {0, 0, -1}, 0.4f},    // along the horizon: the horizon intensity
      {{-90, 0, 0}, {0, -1, 0}, 0.1f},  // from below: dark
      {{30, 0, 0}, {0, 0.5f, -0.866f}, 0.4f + 0.6f * 0.5f},
  };
  for (const Case& c : cases) {
    sun.transform().set_euler_angles(c.euler);
    ocean.SendParamsToMaterial();
    const glm::vec4 l = p.get_vector("wv_LightDir");
    EXPECT_NEAR(glm::length(glm::vec3(l) - c.light), 0, 1e-3) << c.euler.x;
    EXPECT_EQ(l.w, 0);
    EXPECT_NEAR(p.get_float("wv_DeepWaterScalar"), c.scalar, 1e-4) << c.euler.x;
  }
}

TEST(VectorHelpers, WorkComponentWise) {
  using game::sea::VectorHelpers;
  const glm::vec4 v{1, 2, 3, 4};
  EXPECT_EQ(VectorHelpers::GetXY(v), glm::vec2(1, 2));
  EXPECT_EQ(VectorHelpers::GetZW(v), glm::vec2(3, 4));
  EXPECT_EQ(VectorHelpers::GetXZ(glm::vec3(5, 6, 7)), glm::vec2(5, 7));
  EXPECT_EQ(VectorHelpers::Mul(v, v), glm::vec4(1, 4, 9, 16));
  EXPECT_EQ(VectorHelpers::Div(v, glm::vec4(2)), glm::vec4(0.5f, 1, 1.5f, 2));
  EXPECT_EQ(VectorHelpers::Pow(v, glm::vec4(2, 0, 1, 0.5f)), glm::vec4(1, 1, 3, 2));
  EXPECT_EQ(VectorHelpers::Sum(v), 10);
  EXPECT_NEAR(VectorHelpers::Sin(glm::vec4(kPi / 2)).w, 1, 1e-6);
}

}  // namespace
