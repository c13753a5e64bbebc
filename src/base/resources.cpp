// Resolution of resource paths to asset files.
#include "base/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#ifndef SALTLINE_ASSETS_DIR
// Turns resource names into files by trying combinations of root, subfolder and extension, and
// reads their text. Names pass valid_path before they are joined to a root, so the result stays a
// plain path below it. find reports a miss as an empty optional, while require builds on it and
// throws; the readers for tables, scenes and prefabs go through require, the image and sound
// lookups through find. Table texts are also kept in a cache that copies of a Resources share.
#define SALTLINE_ASSETS_DIR "assets"
#endif
#ifndef SALTLINE_GENERATED_ASSETS_DIR
#define SALTLINE_GENERATED_ASSETS_DIR "build/assets"
#endif

namespace base {

// A mutex cannot be copied, so this sits behind a shared_ptr and Resources stays copyable.
// std::less<> lets the map be searched with a string_view without building a string.
struct Resources::TableTexts {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> texts;
};

Resources::Resources(std::vector<std::filesystem::path> roots)
    : roots_(std::move(roots)), tables_(std::make_shared<TableTexts>()) {}

Resources Resources::from_environment() {
  std::vector<std::filesystem::path> roots;
  const char* shipped = std::getenv("SALTLINE_ASSETS");
  const char* generated = std::getenv("SALTLINE_GENERATED_ASSETS");
  // A variable that is set but empty counts as unset, so the built-in folder is used.
  roots.emplace_back(shipped && *shipped ? shipped : SALTLINE_ASSETS_DIR);
  roots.emplace_back(generated && *generated ? generated : SALTLINE_GENERATED_ASSETS_DIR);
  return Resources(std::move(roots));
}

bool Resources::valid_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  // A NUL would cut the name short once it reaches the operating system.
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  // A colon could introduce a drive letter, as in "C:".
  if (path.find(':') != std::string_view::npos) return false;
  std::size_t start = 0;
  // For "flag/KR" the parts are "flag" (start 0) and "KR" (start 5); "a//b" fails on its empty
  // middle part.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::find(
    std::string_view path, std::initializer_list<std::string_view> extensions,
    std::initializer_list<std::string_view> subfolders) const {
  if (!valid_path(path)) return std::nullopt;
  // The root varies slowest and the extension fastest: find_sound("bell") tries bell.wav,
  // bell.ogg, sound/bell.wav and sound/bell.ogg in one root before the next.
  for (const auto& root : roots_)
    for (std::string_view sub : subfolders)
      for (std::string_view ext : extensions) {
        std::filesystem::path candidate = root;
        if (!sub.empty()) candidate /= std::string(sub);
        candidate /= std::string(path) + std::string(ext);
        std::error_code ec;
        // With the error code overload, a candidate that cannot be examined counts as absent
        // instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
      }
  return std::nullopt;
}

std::filesystem::path Resources::require(std::string_view path,
                                         std::initializer_list<std::string_view> extensions,
                                         std::initializer_list<std::string_view> subfolders) const {
  if (!valid_path(path))
    throw ResourceError("invalid resource path \"" + std::string(path) +
                        "\": use names joined by \"/\", without \"..\" or a leading \"/\"");
  if (auto found = find(path, extensions, subfolders)) return *found;
  std::string where;
  for (const auto& root : roots_) where += (where.empty() ? "" : ", ") + root.string();
  throw ResourceError("resource \"" + std::string(path) + "\" not found under " + where);
}

std::string Resources::read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ResourceError("cannot read " + file.string());
  std::ostringstream out;
  // For an empty file this sets failbit on out, but str() still returns an empty string.
  out << in.rdbuf();
  return out.str();
}

std::string Resources::read_table(std::string_view name) const {
  // Held during the file read too, so two threads asking for the same table cannot both load it.
  // If the read throws, nothing is cached and a later call tries again.
  const std::lock_guard lock(tables_->mutex);
  if (auto it = tables_->texts.find(name); it != tables_->texts.end()) return it->second;
  std::string text = read_file(require(name, {".tsv", ".txt"}, {"tables"}));
  tables_->texts.emplace(std::string(name), text);
  return text;
}

std::string Resources::read_scene(std::string_view name) const {
  return read_file(require(name, {".json"}, {"scenes"}));
}

std::string Resources::read_prefab(std::string_view path) const {
  return read_file(require(path, {".json"}));
}

std::optional<std::filesystem::path> Resources::find_image(std::string_view path) const {
  return find(path, {".png", ".jpg"});
}

std::optional<std::filesystem::path> Resources::find_sound(std::string_view path) const {
  return find(path, {".wav", ".ogg"}, {"", "sound"});
}

}  // namespace base
