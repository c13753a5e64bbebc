// The install id (the player's identity on a phone or desktop) lives in a file of its own:
// damage to the settings never changes it, a damaged id file is set aside and told to the
// player, and an id that earlier versions kept in the settings carries over.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "engine/core/device.h"
#include "engine/core/settings.h"

namespace {

namespace fs = std::filesystem;

// Follows the install id through files on disk: each test writes a sound, damaged or older file,
// opens Settings on it, asks for the id, and then compares the files and the notes meant for the
// player. The fixture gives each test its own folder, holding the settings file and the id file
// side by side. Reset notes are handed out once, so a test takes them after the step that should
// have produced them.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// next line reads it.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct InstallIdTest : ::testing::Test {
  // Named after the running test, so tests running at the same time do not share files. The two
  // paths below are built from dir and must stay declared after it.
  fs::path dir =
      fs::path(::testing::TempDir()) /
      ("install_id_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path settings_file = dir / "settings.json";
  fs::path id_file = dir / "install_id";
  void SetUp() override {
    // Clears what an interrupted earlier run may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(InstallIdTest, MadeOnceInItsOwnFileAndKeptWhenTheSettingsAreDamaged) {
  // The block ends the first Settings before its file is damaged, so the second one has to read
  // from disk as a new launch would.
  std::string id;
  {
    engine::Settings settings(settings_file);
    id = engine::install_id(settings);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(engine::install_id(settings), id);
    EXPECT_FALSE(settings.has_key("install_id")) << "the id is not in the settings";
    settings.set_int("is_sound", 0);
    settings.save();
    // Making the very first id is not a loss, so it leaves no note.
    EXPECT_TRUE(settings.take_reset_notes().empty());
  }
  EXPECT_EQ(read(id_file), id + "\n");
  EXPECT_EQ(engine::install_id_file(settings_file), id_file);

  write(settings_file, "{\"is_sound\": 0, \"is_vibr");  // torn by a crash of an old version
  engine::Settings settings(settings_file);
  EXPECT_FALSE(settings.has_key("is_sound"));
  EXPECT_EQ(engine::install_id(settings), id) << "the player keeps the account";
  const auto notes = settings.take_reset_notes();
  // One note only, for the settings; the id file was intact and adds none.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("Your settings could not be read and were reset"), std::string::npos) << notes[0];
  EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt"));
}

TEST_F(InstallIdTest, ADamagedSettingsFileThatCannotBeMovedIsNotReportedAsMoved) {
  write(settings_file, "{\"is_sound\": 0, \"is_vibr");
  // A folder with something in it cannot be replaced by renaming a file onto it, so the move
  // fails.
  fs::create_directories(dir / "settings.json.corrupt" / "taken");  // the aside name is in use
  ::testing::internal::CaptureStderr();
  engine::Settings settings(settings_file);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(settings.has_key("is_sound"));
  EXPECT_NE(said.find("could not be moved"), std::string::npos) << said;
  EXPECT_EQ(said.find("moved it to"), std::string::npos) << said;
  EXPECT_EQ(read(settings_file), "{\"is_sound\": 0, \"is_vibr") << "left as it was";
}

TEST_F(InstallIdTest, ADataFolderThatCannotBeMadeSaysSoPlainly) {
  write(dir / "not_a_folder", "x");
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied because the text getenv points to may change once setenv is called.
  const std::string kept = before ? before : "";
  ::setenv("XDG_DATA_HOME", (dir / "not_a_folder").c_str(), 1);
  try {
    engine::user_data_dir("saltline");
    ADD_FAILURE() << "a folder inside a file was made";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot make the data folder"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("XDG_DATA_HOME"), std::string::npos) << e.what();
  }
  // An unset variable is restored as unset, not as an empty one.
  if (before)
    ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(InstallIdTest, ADamagedIdFileIsSetAsideAndTheResetIsTold) {
  write(id_file, "0123456789abcdef0123\x01garbage\n");
  engine::Settings settings(settings_file);
  const std::string id = engine::install_id(settings);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(read(id_file), id + "\n");
  // The damaged content is kept byte for byte beside the new id.
  EXPECT_EQ(read(dir / "install_id.corrupt"), "0123456789abcdef0123\x01garbage\n");
  const auto notes = settings.take_reset_notes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("you start as a new player"), std::string::npos) << notes[0];
  EXPECT_TRUE(settings.take_reset_notes().empty()) << "told once";
}

TEST_F(InstallIdTest, AnIdKeptInTheSettingsByEarlierVersionsCarriesOver) {
  const std::string old_id = "00112233445566778899aabbccddeeff";
  for (bool damaged_file : {false, true}) {
    SCOPED_TRACE(damaged_file ? "beside a damaged id file" : "first launch of this version");
    // Removes the id file the first round created; otherwise the second round would find that
    // valid id and never look in the settings.
    fs::remove(id_file);
    if (damaged_file) write(id_file, "not an id\n");
    write(settings_file, "{\"install_id\": \"" + old_id + "\"}");
    engine::Settings settings(settings_file);
    EXPECT_EQ(engine::install_id(settings), old_id);
    EXPECT_EQ(read(id_file), old_id + "\n");
    // This holds beside the damaged file too, because the id was recovered from the settings and
    // the player loses nothing.
    EXPECT_TRUE(settings.take_reset_notes().empty()) << "nothing was lost";
  }
}

TEST_F(InstallIdTest, AnInMemoryStoreKeepsTheIdInMemory) {
  // Made without a path, so there is no folder to put an id file in; the second call must find the
  // id in the store itself.
  engine::Settings settings;
  const std::string id = engine::install_id(settings);
  EXPECT_EQ(engine::install_id(settings), id);
  EXPECT_FALSE(fs::exists(id_file));
}

}  // namespace
