// The resources the game names: picture and sound paths read from the tables' picture
// columns, the scene files and row templates, and the fixed vocabulary the screens build
// names from ("announcer/" + 1..137, the bird frames, "ui/star_" + league, ...).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

enum class PictureKind {
  Fish,
  Horizon,
  Land,
  SeaLand,
  Sky,
  Rod,
  Float,
  FloatTexture,
  Sinker,
  Hook,
  Flag,
  Announcer,
  Bird,
  Speaker,
  Icon,
};

struct PictureRequest {
  std::string path;  // resource path without extension ("fish/3")
  PictureKind kind;
  int index = 0;                 // row number in its table, frame number for birds
  int count = 1;                 // rows in the table, frames of the bird
  std::string source;            // where the name came from, for messages
  std::vector<std::string> row;  // the cells of the table row that named it (empty otherwise)
};

struct SoundRequest {
  std::string path;  // "sound/reel"
  std::string source;
};

struct AssetList {
  std::vector<PictureRequest> pictures;
  std::vector<SoundRequest> sounds;
};

// Everything named under `assets_dir` (tables/, scenes/, prefab/) plus the fixed vocabulary,
// each path once (the first naming wins). Throws std::runtime_error naming the file and
// line when a table row lacks its picture column or a scene file is not JSON.
AssetList collect_assets(const std::filesystem::path& assets_dir);

// The tab-separated cells of each row after the header (CR LF or LF line ends).
std::vector<std::vector<std::string>> table_rows(const std::string& text);

}  // namespace assetgen
