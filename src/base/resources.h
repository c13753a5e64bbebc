// Resource paths ("fishlist", "flag/KR", "prefab/mail") to files under the asset folders.
// Absolute paths, "..", "." and backslashes are refused, so text from outside can never
// reach a file outside the assets.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  // Searched in order: shipped assets first, then generated ones.
  explicit Resources(std::vector<std::filesystem::path> roots = {});
  // Roots from SALTLINE_ASSETS / SALTLINE_GENERATED_ASSETS, else the build's folders.
  static Resources from_environment();

  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // True when `path` is a well-formed resource path.
  static bool valid_path(std::string_view path);

  // The file of `path` with one of `extensions` (".tsv", ".json", ...), tried in the given
  // subfolders of each root ("" = the root itself). Empty when absent or invalid.
  std::optional<std::filesystem::path> find(std::string_view path,
                                            std::initializer_list<std::string_view> extensions,
                                            std::initializer_list<std::string_view> subfolders = {""}) const;
  // As find, but a missing or invalid resource is a ResourceError saying what was looked for.
  std::filesystem::path require(std::string_view path, std::initializer_list<std::string_view> extensions,
                                std::initializer_list<std::string_view> subfolders = {""}) const;

  // A text table by name: "fishlist" -> tables/fishlist.tsv. Each table file is read once:
  // later reads, by this object or its copies (the embedded server's), give the same text.
  std::string read_table(std::string_view name) const;
  // A scene definition: "Start_scene" -> scenes/Start_scene.json.
  std::string read_scene(std::string_view name) const;
  // A row template: "prefab/mail" -> prefab/mail.json.
  std::string read_prefab(std::string_view path) const;
  // A picture: "flag/KR" -> flag/KR.png (shipped or generated).
  std::optional<std::filesystem::path> find_image(std::string_view path) const;
  std::optional<std::filesystem::path> find_sound(std::string_view path) const;

  static std::string read_file(const std::filesystem::path& file);

 private:
  struct TableTexts;
  std::vector<std::filesystem::path> roots_;
  std::shared_ptr<TableTexts> tables_;  // shared by copies; guarded for the server's threads
};

}  // namespace base
