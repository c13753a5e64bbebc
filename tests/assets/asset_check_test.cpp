// The generated assets cover every resource path that is named, and the name collection
// follows the tables (a new row gets its picture).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "contact_sheet.h"
#include "engine/core/resources.h"
#include "names.h"
#include "pictures.h"
#include "sounds.h"

namespace {

namespace fs = std::filesystem;

// Checks the asset generator from names to files: the names come from tables and scenes, and the
// pictures and sounds are found, painted or synthesised and then compared. Tests on the real data
// take their roots from the environment, the first holding tables and scenes, the second the
// generated pictures. Tests that need their own input or output write to a temporary directory and
// remove it at the end. The file checks share one reader that returns at most n bytes: a shorter
// file gives a shorter string and an unopened one an empty string, so a signature comparison fails
// without a separate existence check.
std::string head(const fs::path& file, std::size_t n) {
  std::ifstream in(file, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  return s.substr(0, static_cast<std::size_t>(in.gcount()));
}

TEST(GeneratedAssets, EveryNamedPictureAndSoundExists) {
  const engine::Resources resources = engine::Resources::from_environment();
  ASSERT_EQ(resources.roots().size(), 2u);
  const assetgen::AssetList list = assetgen::collect_assets(resources.roots()[0]);
  // A floor on the count, since an empty or badly cut list would let the loops below pass without
  // looking at anything.
  ASSERT_GT(list.pictures.size(), 200u);
  // Missing names are gathered first so that one run reports how many there are, not just the
  // first.
  std::vector<std::string> missing;
  for (const auto& p : list.pictures) {
    const auto file = resources.find_image(p.path);
    if (!file)
      missing.push_back(p.path + " (" + p.source + ")");
    else
      EXPECT_EQ(head(*file, 8), "\x89PNG\r\n\x1a\n") << *file;
  }
  for (const auto& s : list.sounds) {
    const auto file = resources.find_sound(s.path);
    if (!file)
      missing.push_back(s.path + " (" + s.source + ")");
    else
      EXPECT_EQ(head(*file, 4), "RIFF") << *file;
  }
  // front() is safe to name here because gtest evaluates the streamed message only when the
  // expectation fails, and then the vector has an entry.
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " named resources have no asset, first: " << missing.front();
}

TEST(GeneratedAssets, NamesFollowTheTablesAndScenes) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const fs::path dir = fs::temp_directory_path() / ("assetgen_names_" + std::to_string(::getpid()));
  fs::create_directories(dir / "tables");
  fs::create_directories(dir / "scenes");
  // One row ends in CRLF and the other in LF; both must still yield their src value.
  std::ofstream(dir / "tables" / "fishlist.tsv") << "name\tsrc\tx\n0\tfish/0\t1\r\n1\tfish/new_one\t2\n";
  std::ofstream(dir / "tables" / "country_list.tsv") << "code\nKR\nZZ\n";
  // "none" in the img column stands for no picture and must not become a request; the second row's
  // img must.
  std::ofstream(dir / "tables" / "tutorial_list.tsv") << "type\ttext\timg\n1\t5\tnone\n2\t6\tui/captain\n";
  std::ofstream(dir / "scenes" / "A.json")
      << R"({"objects":[{"name":"x","image":{"sprite":"ui/odd_one"},"components":[{"type":"AudioSource","settings":{"clip":"sound/gull"}}]}]})";
  // Just three tables and one scene exist here, so collecting must also cope with the other tables
  // being absent.
  const assetgen::AssetList list = assetgen::collect_assets(dir);
  auto has_picture = [&](const std::string& p) {
    return std::any_of(list.pictures.begin(), list.pictures.end(),
                       [&](const auto& r) { return r.path == p; });
  };
  // The last three names stand in no table or scene written above, so they must come from the
  // collector itself.
  for (const char* p : {"fish/0", "fish/new_one", "flag/KR", "flag/ZZ", "ui/captain", "ui/odd_one",
                        "announcer/137", "2dmap/object/bird1_23", "ui/grandpa"})
    EXPECT_TRUE(has_picture(p)) << p;
  EXPECT_FALSE(has_picture("none"));
  EXPECT_TRUE(std::any_of(list.sounds.begin(), list.sounds.end(),
                          [](const auto& s) { return s.path == "sound/gull"; }));
  // A row that lacks its picture column is an error naming the file and line.
  std::ofstream(dir / "tables" / "rodlist.tsv") << "name\tsrc\n0\trod/0\n1\n";
  try {
    assetgen::collect_assets(dir);
    ADD_FAILURE() << "a short row was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("rodlist.tsv line 3"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

TEST(GeneratedAssets, EachSoundIsMadeAsWhatItsNameSays) {
  using assetgen::SoundKind;
  const std::pair<const char*, SoundKind> cases[] = {
      {"sound/touch", SoundKind::Tap},         {"sound/buy", SoundKind::Coin},
      {"sound/casting", SoundKind::Cast},      {"sound/down_float", SoundKind::Splash},
      {"sound/reel", SoundKind::Reel},         {"sound/drag", SoundKind::Drag},
      {"sound/draw_rod", SoundKind::Swish},    {"sound/hit", SoundKind::Hit},
      {"sound/catch_fish", SoundKind::Landed}, {"sound/catch_big", SoundKind::Fanfare},
      {"sound/groggy", SoundKind::Stun},       {"sound/landing_net", SoundKind::Net},
      {"sound/notice", SoundKind::Notice},     {"sound/fail", SoundKind::Fail},
      {"sound/bird2", SoundKind::Bird},        {"sound/bgm", SoundKind::Music},
      {"sound/point3", SoundKind::Sea},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(assetgen::sound_kind(path), kind) << path;
  // Only the tap is the plain tap: a sound a scene names must not fall back to it unnoticed.
  const engine::Resources resources = engine::Resources::from_environment();
  for (const auto& s : assetgen::collect_assets(resources.roots()[0]).sounds) {
    if (s.path == "sound/touch") continue;
    EXPECT_NE(assetgen::sound_kind(s.path), SoundKind::Tap)
        << s.path << " (" << s.source << ") would sound like a tap: give it a word in sound_kind";
  }
}

// Different events sound different; the music and the sea last and loop as they should.
TEST(GeneratedAssets, EventsSoundDifferentAndLoopsLastAndJoin) {
  // "catch" is also the start of "catch_fish", so matching on that word alone could give both the
  // same samples.
  const std::pair<const char*, const char*> distinct[] = {
      {"sound/miss", "sound/fail"}, {"sound/catch", "sound/catch_fish"}, {"sound/strike", "sound/hit"}};
  for (const auto& [a, b] : distinct)
    EXPECT_NE(assetgen::synthesize(a), assetgen::synthesize(b)) << a << " and " << b << " sound the same";
  // The lengths below are written with 44100 as a literal, so a changed rate must fail here first:
  // a minute of music is 60 * 44100 = 2646000 samples.
  EXPECT_EQ(assetgen::kSampleRateHz, 44100);
  const auto music = assetgen::synthesize("sound/bgm");
  EXPECT_GE(music.size(), 60u * 44100u) << "the music repeats within a minute";
  for (const char* sea : {"sound/point1", "sound/point2", "sound/point3", "sound/point4"}) {
    const auto s = assetgen::synthesize(sea);
    // An assertion, not an expectation: front(), back() and the half-second windows below need a
    // sound long enough to hold them.
    ASSERT_GE(s.size(), 30u * 44100u) << sea;
    // Seamless: the step from the last sample to the first is no bigger than the steps inside.
    double largest = 0;
    // The largest step between neighbouring samples is the yardstick for the jump from the end
    // back to the start.
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(double(s[i]) - s[i - 1]));
    EXPECT_LE(std::abs(double(s.front()) - s.back()), largest) << sea << " clicks where it repeats";
    // Root mean square of n samples beginning at from; the caller must keep from + n within the
    // sound.
    auto rms = [&](std::size_t from, std::size_t n) {
      double sum = 0;
      for (std::size_t i = from; i < from + n; ++i) sum += double(s[i]) * s[i];
      return std::sqrt(sum / n);
    };
    const std::size_t half_second = 22050;
    // The tolerance scales with the opening loudness: an opening of 1000 accepts an ending between
    // 700 and 1300.
    EXPECT_NEAR(rms(0, half_second), rms(s.size() - half_second, half_second), 0.3 * rms(0, half_second))
        << sea << " changes loudness where it repeats";
  }
  EXPECT_NE(assetgen::synthesize("sound/point1"), assetgen::synthesize("sound/point3"))
      << "each area its own sea";
}

TEST(GeneratedAssets, OutputDependsOnlyOnTheName) {
  const fs::path dir = fs::temp_directory_path() / ("assetgen_same_" + std::to_string(::getpid()));
  const assetgen::PictureRequest fish{"fish/7", assetgen::PictureKind::Fish, 7, 89, "test"};
  const assetgen::PictureRequest other{"fish/8", assetgen::PictureKind::Fish, 8, 89, "test"};
  // The same request painted twice must give identical files, so nothing in the PNG may depend on
  // the clock, on random state or on what was painted before.
  assetgen::paint_picture(fish, dir / "a.png");
  assetgen::paint_picture(fish, dir / "b.png");
  assetgen::paint_picture(other, dir / "c.png");
  // Reads up to 4 MiB (1 << 22 bytes); the comparisons and the size sum below hold for whole files
  // only while these stay under that.
  auto bytes = [](const fs::path& f) { return head(f, 1 << 22); };
  EXPECT_EQ(bytes(dir / "a.png"), bytes(dir / "b.png"));
  EXPECT_NE(bytes(dir / "a.png"), bytes(dir / "c.png")) << "two species look different";
  EXPECT_EQ(assetgen::synthesize("sound/reel"), assetgen::synthesize("sound/reel"));
  assetgen::write_wav(assetgen::synthesize("sound/touch"), dir / "t.wav");
  const std::string wav = bytes(dir / "t.wav");
  // Guards the unsigned subtraction below, which would wrap round to a huge number for a file
  // shorter than the header.
  ASSERT_GT(wav.size(), 44u);
  // Offset 8 skips the "RIFF" tag and the four-byte size that follows it.
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  // After a 44-byte header each sample takes two bytes, so 1000 samples make a file of 2044 bytes.
  EXPECT_EQ(wav.size() - 44, assetgen::synthesize("sound/touch").size() * 2) << "16-bit mono samples";
  fs::remove_all(dir);
}

// Every generated picture on labelled sheets in the test output, for people to look at.
TEST(GeneratedAssets, ContactSheetsShowEveryPicture) {
  const engine::Resources resources = engine::Resources::from_environment();
  ASSERT_EQ(resources.roots().size(), 2u);
  const assetgen::AssetList list = assetgen::collect_assets(resources.roots()[0]);
  const auto sheets = assetgen::write_contact_sheets(list, resources.roots()[1],
                                                     fs::path(SALTLINE_TEST_OUTPUT_DIR) / "contact_sheets");
  // Without this an empty result would skip the loop and pass.
  ASSERT_FALSE(sheets.empty());
  for (const auto& s : sheets) {
    EXPECT_EQ(head(s, 8), "\x89PNG\r\n\x1a\n") << s;
    std::cout << "contact sheet: " << s.string() << "\n";
  }
}

}  // namespace
