// assetgen: draws every picture and synthesises every sound the game's tables, scene files
// and screens name, into a folder of PNG and WAV files (the build's generated assets).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "names.h"
#include "parallel.h"
#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  CLI::App app{
      "assetgen: draws the game's pictures (PNG) and synthesises its sounds (WAV) from the names "
      "in the tables, scene files and row templates. Output is the same for the same input."};
  std::filesystem::path assets, out;
  bool list_only = false;
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  app.add_option("--assets", assets, "the shipped assets folder (tables/, scenes/, prefab/)")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "where to write the generated files")->required();
  app.add_flag("--list", list_only, "print the resource paths and where each is named, write nothing");
  app.add_option("--threads", threads, "pictures and sounds made at once")->check(CLI::Range(1u, 64u));
  CLI11_PARSE(app, argc, argv);

  try {
    const assetgen::AssetList list = assetgen::collect_assets(assets);
    if (list_only) {
      for (const auto& p : list.pictures) std::cout << p.path << ".png\t" << p.source << "\n";
      for (const auto& s : list.sounds) std::cout << s.path << ".wav\t" << s.source << "\n";
      return 0;
    }
    std::filesystem::create_directories(out);
    const std::size_t jobs = list.pictures.size() + list.sounds.size();
    assetgen::run_parallel(jobs, threads, [&](std::size_t i) {
      // Sounds first: the music and the sea take longest.
      if (i < list.sounds.size()) {
        const auto& s = list.sounds[i];
        assetgen::write_wav(assetgen::synthesize(s.path), out / (s.path + ".wav"));
      } else {
        const auto& p = list.pictures[i - list.sounds.size()];
        assetgen::paint_picture(p, out / (p.path + ".png"));
      }
    });
    // The manifest is written last: its presence means the whole set is there.
    std::ofstream manifest(out / "manifest.txt");
    for (const auto& p : list.pictures) manifest << p.path << ".png\n";
    for (const auto& s : list.sounds) manifest << s.path << ".wav\n";
    if (!manifest) throw std::runtime_error("cannot write " + (out / "manifest.txt").string());
    std::cout << "assetgen: " << list.pictures.size() << " pictures and " << list.sounds.size()
              << " sounds in " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
