// A private asset folder for one test: tables written as files under tables/, removed at the
// end, and engine::Resources that read from it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/resources.h"

namespace test_support {

class TempAssets {
 public:
  TempAssets() {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "saltline-tables-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "tables");
  }
  ~TempAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void write_table(std::string_view name, std::string_view text) const {
    std::ofstream out(root_ / "tables" / (std::string(name) + ".tsv"), std::ios::binary);
    out << text;
  }
  engine::Resources resources() const { return engine::Resources({root_}); }

 private:
  std::filesystem::path root_;
};

}  // namespace test_support
