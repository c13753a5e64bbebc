// Table files are read once per run: a second read, by the game or by the embedded server's
// copy of the resources, gives the text first read; a missing table stays an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(Resources, EachTableFileIsReadOnceAndSharedWithCopies) {
  const fs::path root = fs::path(::testing::TempDir()) / "resources_once";
  fs::remove_all(root);
  write(root / "tables" / "fishlist.tsv", "first\n");
  const engine::Resources resources({root});
  const engine::Resources server_copy = resources;  // as the embedded server gets it

  EXPECT_EQ(resources.read_table("fishlist"), "first\n");
  write(root / "tables" / "fishlist.tsv", "changed on disk\n");
  EXPECT_EQ(resources.read_table("fishlist"), "first\n");
  EXPECT_EQ(server_copy.read_table("fishlist"), "first\n");
  EXPECT_EQ(engine::Resources({root}).read_table("fishlist"), "changed on disk\n")
      << "another run reads anew";

  EXPECT_THROW(resources.read_table("maplist"), engine::ResourceError);
  write(root / "tables" / "maplist.tsv", "late\n");
  EXPECT_EQ(resources.read_table("maplist"), "late\n") << "a failed read is not remembered";
  fs::remove_all(root);
}

}  // namespace
