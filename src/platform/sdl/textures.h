// Pictures by resource path, loaded once through SDL2_image and kept as OpenGL textures.
// A missing picture is reported once and drawn as nothing.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include "engine/core/resources.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/picture_ink.h"

namespace platform::sdl {

struct DecodedPicture;  // a picture read from its file, before its upload

struct Texture {
  GLuint id = 0;
  glm::ivec2 size{0, 0};
  // Edge widths in pixels (left, top, right, bottom) kept unstretched when drawn (nine-slice),
  // from the picture's ".border" file; all 0 when it has none. A sliced picture has no mipmaps:
  // its middle and edges are stretched along one axis, which would pick a blurred level mixing
  // in the outline there (pale strips between the slices), while the corners came sharp from
  // the full picture.
  glm::vec4 border{0.0f};
  // Pictures are uploaded with their full-size level only; the smaller levels are made the
  // first time the picture is drawn small enough to need them (most pictures never are).
  bool mipmapped = false;
  // Where the picture has ink (its whole size for text pieces and uploaded pixels).
  PictureInk ink;
  std::uint64_t last_used_frame = 0;  // the cache's frame count when it was last asked for
};

class TextureCache {
 public:
  explicit TextureCache(const engine::Resources& resources) : resources_(resources) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture path ("flag/KR"); nullptr when it cannot be found or read.
  const Texture* get(std::string_view path);
  // Loads every picture of `paths` not loaded yet, decoding them on threads of their own, so
  // that a screen's first frame waits for its largest picture rather than for all of them
  // (not in the browser, where they load one by one as they are drawn).
  void load_all(const std::vector<std::string_view>& paths);
  // The same, with its mipmaps made if they are not yet (a sliced picture never gets them).
  const Texture* get_mipmapped(std::string_view path);
  // Makes the mipmaps of a picture drawn at `drawn_px` when that is under half its size
  // along either side.
  void mipmap_if_drawn_small(const Texture& texture, glm::vec2 drawn_px);
  // Uploads RGBA pixels (rows from the top) as a texture, with mipmaps unless `mipmaps` is false.
  static Texture upload(const void* rgba, glm::ivec2 size, bool repeat = false, bool mipmaps = true);
  const std::set<std::string>& missing() const { return missing_; }
  // Ends a drawn frame: every kForgetAfterFrames frames, the pictures not asked for in that
  // long (those of a screen left behind) are deleted, and loaded again if they come back.
  static constexpr std::uint64_t kForgetAfterFrames = 300;
  void end_frame();
  // Pictures hidden this frame (under an opaque cover): kept when loaded, else loaded by the
  // next load_all, so that they are ready when the cover lifts without holding up the frame
  // that hid them (the title's backdrop behind the logo).
  void load_next_frame(const std::vector<std::string_view>& paths);
  // Deletes every picture not asked for since the last end_frame (those of a screen just
  // left), called after a new screen's first frame.
  void forget_unused_this_frame();
  std::size_t size() const { return textures_.size(); }

 private:
  const Texture* add(std::string_view path, DecodedPicture&& decoded);
  void decode_together(const std::vector<std::string_view>& paths);
  std::uint64_t frame_ = 0;
  const engine::Resources& resources_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::set<std::string> missing_;
  std::vector<std::string> next_frame_;  // hidden pictures to load at the next load_all
};

}  // namespace platform::sdl
