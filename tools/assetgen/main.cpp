// assetgen: draws every picture and synthesises every sound the game's tables, scene files
// and screens name, into a folder of PNG and WAV files (the build's generated assets).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "names.h"
#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  CLI::App app{"assetgen: draws the game's pictures (PNG) and synthesises its sounds (WAV) from the names "
               "in the tables, scene files and row templates. Output is the same for the same input."};
  std::filesystem::path assets, out;
  bool list_only = false;
  app.add_option("--assets", assets, "the shipped assets folder (tables/, scenes/, prefab/)")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "where to write the generated files")->required();
  app.add_flag("--list", list_only, "print the resource paths and where each is named, write nothing");
  CLI11_PARSE(app, argc, argv);

  try {
    const assetgen::AssetList list = assetgen::collect_assets(assets);
    if (list_only) {
      for (const auto& p : list.pictures) std::cout << p.path << ".png\t" << p.source << "\n";
      for (const auto& s : list.sounds) std::cout << s.path << ".wav\t" << s.source << "\n";
      return 0;
    }
    std::filesystem::create_directories(out);
    for (const auto& p : list.pictures) assetgen::paint_picture(p, out / (p.path + ".png"));
    for (const auto& s : list.sounds) assetgen::write_wav(assetgen::synthesize(s.path), out / (s.path + ".wav"));
    // The manifest is written last: its presence means the whole set is there.
    std::ofstream manifest(out / "manifest.txt");
    for (const auto& p : list.pictures) manifest << p.path << ".png\n";
    for (const auto& s : list.sounds) manifest << s.path << ".wav\n";
    if (!manifest) throw std::runtime_error("cannot write " + (out / "manifest.txt").string());
    std::cout << "assetgen: " << list.pictures.size() << " pictures and " << list.sounds.size() << " sounds in "
              << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
