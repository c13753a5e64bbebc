// Collects the picture and sound paths the tables, scene files and screens name.
#include "names.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace assetgen {

namespace fs = std::filesystem;

// Splits tab-separated text into rows of cells, leaving out the first line as the header.
// "id\tname\n1\tperch\n" gives one row, {"1", "perch"}. Text without a line break has no rows.
// Empty cells are kept, and a blank line becomes a row with one empty cell, so every row has a
// first cell.
std::vector<std::vector<std::string>> table_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t pos = text.find('\n');
  if (pos == std::string::npos) return rows;
  ++pos;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack its line break; it then runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // Files with Windows line ends would otherwise carry a '\r' in the last cell, and so in any
    // path read from it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      // The cell is stored before this test, so the text after the last tab counts as a cell even
      // when it is empty.
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(std::move(cells));
    // After an unterminated last line this is one past the size, which also ends the loop.
    pos = end + 1;
  }
  return rows;
}

namespace {

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Gathers paths without duplicates, in the order they are first named. The first caller to name a
// path fixes its kind, index, count, source and row, and later mentions are dropped, so the order
// of the collect calls matters.
class Collector {
 public:
  AssetList list;

  void picture(std::string path, PictureKind kind, int index, int count, std::string source,
               std::vector<std::string> row = {}) {
    // Empty cells and the word "none" mean that no picture is named.
    if (path.empty() || path == "none") return;
    // The set takes its own copy of the path, so the string can still be moved into the list on
    // the next line.
    if (!seen_pictures_.insert(path).second) return;
    list.pictures.push_back({std::move(path), kind, index, count, std::move(source), std::move(row)});
  }
  void sound(std::string path, std::string source) {
    // The empty test comes first, so an empty path never enters the set. Unlike pictures, a sound
    // called "none" is not skipped.
    if (path.empty() || !seen_sounds_.insert(path).second) return;
    list.sounds.push_back({std::move(path), std::move(source)});
  }

 private:
  std::set<std::string> seen_pictures_, seen_sounds_;
};

// A picture column of a table: (table, column, kind).
struct PictureColumn {
  const char* table;
  // Counted from zero: column 1 is the second cell of a row.
  std::size_t column;
  PictureKind kind;
};

// Read from top to bottom, so a path that appears in two of these columns keeps the kind of the
// earlier entry.
constexpr PictureColumn kPictureColumns[] = {
    {"fishlist", 1, PictureKind::Fish},         {"maplist", 1, PictureKind::Horizon},
    {"maplist", 2, PictureKind::Land},          {"maplist", 3, PictureKind::SeaLand},
    {"skylist", 0, PictureKind::Sky},           {"rodlist", 1, PictureKind::Rod},
    {"floatlist", 1, PictureKind::Float},       {"floatlist", 8, PictureKind::FloatTexture},
    {"weightlist", 1, PictureKind::Sinker},     {"hooklist", 1, PictureKind::Hook},
    {"tutorial_list", 2, PictureKind::Speaker},
};

void collect_tables(const fs::path& dir, Collector& c) {
  for (const auto& col : kPictureColumns) {
    const fs::path file = dir / (std::string(col.table) + ".tsv");
    if (!fs::exists(file)) continue;
    const auto rows = table_rows(read_text(file));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].size() <= col.column)
        throw std::runtime_error(file.string() + " line " + std::to_string(r + 2) + ": no column " +
                                 std::to_string(col.column) + " (picture path)");
      c.picture(rows[r][col.column], col.kind, static_cast<int>(r), static_cast<int>(rows.size()),
                std::string(col.table) + " row " + std::to_string(r), rows[r]);
    }
  }
  // Flag paths are built from the first cell, which table_rows gives every row, so no width check
  // is needed here.
  const fs::path countries = dir / "country_list.tsv";
  if (fs::exists(countries)) {
    const auto rows = table_rows(read_text(countries));
    for (std::size_t r = 0; r < rows.size(); ++r)
      c.picture("flag/" + rows[r].front(), PictureKind::Flag, static_cast<int>(r),
                static_cast<int>(rows.size()), "country_list row " + std::to_string(r));
  }
}

// Tells the kind from the path alone, for pictures named outside the tables. Whatever matches no
// prefix is an icon.
PictureKind kind_of_named_picture(const std::string& path) {
  if (path.starts_with("flag/")) return PictureKind::Flag;
  if (path.starts_with("announcer/")) return PictureKind::Announcer;
  if (path.starts_with("2dmap/object/bird")) return PictureKind::Bird;
  return PictureKind::Icon;
}

// Walks a scene or template: "sprite" values are pictures, "clip" values sounds.
void walk_json(const nlohmann::json& j, const std::string& source, Collector& c) {
  // Only string values directly under the keys "sprite" and "clip" are collected, at any depth.
  // Strings under other keys or loose in arrays are ignored.
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.value().is_string()) {
        const std::string v = it.value().get<std::string>();
        if (it.key() == "sprite")
          c.picture(v, kind_of_named_picture(v), 0, 1, source);
        else if (it.key() == "clip")
          c.sound(v, source);
      } else {
        walk_json(it.value(), source, c);
      }
    }
  } else if (j.is_array()) {
    for (const auto& e : j) walk_json(e, source, c);
  }
}

void collect_json_dir(const fs::path& dir, Collector& c) {
  if (!fs::is_directory(dir)) return;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no fixed order. Sorting keeps the list, and which file counts as the
  // source of a shared path, the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    nlohmann::json j;
    try {
      // The parser's own message does not name the file, so it is thrown again with the path in
      // front. An error from read_text already names the file and passes straight through.
      j = nlohmann::json::parse(read_text(f));
    } catch (const nlohmann::json::parse_error& e) {
      throw std::runtime_error(f.string() + ": not JSON: " + e.what());
    }
    walk_json(j, f.filename().string(), c);
  }
}

// Adds the names that do not come from the data files. Frame numbers start at 1, and the bird
// kinds have 23, 7, 6, 5 and 4 frames, 45 pictures together.
void collect_fixed(Collector& c) {
  constexpr int kAnnouncerPictures = 137;
  for (int i = 1; i <= kAnnouncerPictures; ++i)
    c.picture("announcer/" + std::to_string(i), PictureKind::Announcer, i, kAnnouncerPictures,
              "announcer pictures");
  const std::pair<int, int> birds[] = {{1, 23}, {2, 7}, {3, 6}, {4, 5}, {5, 4}};  // kind, frames
  for (auto [kind, frames] : birds)
    for (int f = 1; f <= frames; ++f)
      c.picture("2dmap/object/bird" + std::to_string(kind) + "_" + std::to_string(f), PictureKind::Bird, f,
                frames, "bird frames");
  for (const char* league : {"60", "90", "180", "360", "1440", "300"})
    c.picture(std::string("ui/star_") + league, PictureKind::Icon, 0, 1, "league stars");
  for (const char* name :
       {"ui/grandpa", "ui/notice", "ui/coin", "ui/big1", "ui/big5", "ui/sound_on", "ui/sound_off",
        "ui/vibration_on", "ui/vibration_off", "setting/net", "setting/shop_item_blank", "ui/button",
        "ui/button_pressed", "ui/panel", "ui/gauge_back", "ui/gauge_fill", "ui/logo", "ui/white", "ui/star"})
    c.picture(name, kind_of_named_picture(name), 0, 1, "screens");
  for (const char* name : {"sea/normal0", "sea/normal1", "sea/foam", "sea/caustics0", "sea/caustics1"})
    c.picture(name, PictureKind::Icon, 0, 1, "sea textures");
  for (const char* name : {"touch", "buy",    "casting", "catch_big", "fail",   "bird1",  "bird2",  "bird3",
                           "bgm",   "point1", "point2",  "point3",    "point4", "notice", "splash", "reel",
                           "drag",  "strike", "hit",     "catch",     "stun",   "net",    "miss"})
    c.sound(std::string("sound/") + name, "sound vocabulary");
}

}  // namespace

// Since the first mention of a path wins, this order ranks the sources: fixed names, then tables,
// then scenes, prefabs and layers. A bird frame first met in a scene would get index 0 of 1 in
// place of its frame number.
AssetList collect_assets(const fs::path& assets_dir) {
  Collector c;
  collect_fixed(c);  // first, so that the bird frames keep their frame numbers
  collect_tables(assets_dir / "tables", c);
  collect_json_dir(assets_dir / "scenes", c);
  collect_json_dir(assets_dir / "prefab", c);
  collect_json_dir(assets_dir / "layers", c);
  // A member of a local object is not moved implicitly on return, so without std::move the whole
  // list would be copied.
  return std::move(c.list);
}

}  // namespace assetgen
