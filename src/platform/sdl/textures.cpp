// Texture loading and caching.
#include "platform/sdl/textures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <future>
#include <sstream>
#include <utility>
#include <vector>

#include <SDL2/SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/sdl/alpha_bleed.h"

namespace platform::sdl {

// glDeleteTextures needs the GL context that made the textures to be current, so the cache must be
// destroyed before that context is. Pointers handed out by get() die here.
TextureCache::~TextureCache() {
  for (auto& [path, t] : textures_) glDeleteTextures(1, &t.id);
}

Texture TextureCache::upload(const void* rgba, glm::ivec2 size, bool repeat, bool mipmaps) {
  Texture t;
  t.size = size;
  t.ink.box = {0, 0, size.x, size.y};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Mipmaps, so that pictures drawn smaller than their size (a 1080-wide sky in a 720 frame,
  // a 256-pixel fish in a list row) are filtered instead of sparkling.
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    t.mipmapped = true;
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

// A picture read from its file and made ready to upload: what may run on any thread.
struct DecodedPicture {
  std::vector<unsigned char> pixels;  // RGBA, rows from the top
  glm::ivec2 size{0, 0};
  PictureInk ink;
  std::string error;  // why it could not be read, when `pixels` is empty
};

namespace {

DecodedPicture decode(const std::filesystem::path& file) {
  DecodedPicture d;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    d.error = std::string("cannot be read: ") + IMG_GetError();
    return d;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    d.error = std::string("cannot be converted: ") + SDL_GetError();
    return d;
  }
  d.size = {rgba->w, rgba->h};
  d.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(d.pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<unsigned char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  d.ink = ink_of(d.pixels, d.size.x, d.size.y);
  if (!d.ink.opaque) bleed_into_transparent(d.pixels, d.size.x, d.size.y);
  return d;
}

}  // namespace

const Texture* TextureCache::get(std::string_view path) {
  if (path.empty()) return nullptr;
  if (auto it = textures_.find(path); it != textures_.end()) {
    it->second.last_used_frame = frame_;
    return &it->second;
  }
  if (missing_.contains(std::string(path))) return nullptr;
  const auto file = resources_.find_image(path);
  if (!file) return add(path, DecodedPicture{{}, {0, 0}, {}, "is not among the assets"});
  return add(path, decode(*file));
}

void TextureCache::load_next_frame(const std::vector<std::string_view>& paths) {
  for (const std::string_view path : paths) {
    if (auto it = textures_.find(path); it != textures_.end()) {
      it->second.last_used_frame = frame_;
    } else if (!path.empty() && !missing_.contains(std::string(path)) &&
               std::find(next_frame_.begin(), next_frame_.end(), path) == next_frame_.end()) {
      next_frame_.emplace_back(path);
    }
  }
}

void TextureCache::forget_unused_this_frame() {
  std::erase_if(textures_, [&](const auto& kv) {
    if (kv.second.last_used_frame == frame_) return false;
    glDeleteTextures(1, &kv.second.id);
    return true;
  });
}

void TextureCache::load_all(const std::vector<std::string_view>& paths) {
  // Last frame's hidden pictures come along: no get() asks for them while they stay hidden.
  const std::vector<std::string> queued = std::exchange(next_frame_, {});
  std::vector<std::string_view> all(paths);
  all.insert(all.end(), queued.begin(), queued.end());
  decode_together(all);
  for (const std::string& path : queued) get(path);
}

void TextureCache::decode_together(const std::vector<std::string_view>& paths) {
#ifdef __EMSCRIPTEN__
  // In the browser a thread is a worker that starts only once the page's thread returns to its
  // event loop, so waiting here for one would hang the page: pictures load one by one in get().
  (void)paths;
  return;
#else
  std::vector<std::pair<std::string_view, std::filesystem::path> > wanted;
  for (const std::string_view path : paths) {
    if (path.empty() || textures_.contains(path) || missing_.contains(std::string(path))) continue;
    if (std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == path; })) continue;
    if (const auto file = resources_.find_image(path)) wanted.emplace_back(path, *file);
  }
  if (wanted.size() < 2) return;  // one picture gains nothing from a thread
  // A few at a time, each uploaded (and its decoded copy freed) before the next few start, so
  // that a screen of many pictures does not hold all of them decoded at once. Uploads stay on
  // this thread, which owns the OpenGL context.
  constexpr std::size_t kAtOnce = 4;
  for (std::size_t first = 0; first < wanted.size(); first += kAtOnce) {
    const std::size_t end = std::min(wanted.size(), first + kAtOnce);
    std::vector<std::future<DecodedPicture> > decoding;
    for (std::size_t i = first; i < end; ++i)
      decoding.push_back(std::async(std::launch::async, decode, wanted[i].second));
    for (std::size_t i = first; i < end; ++i) add(wanted[i].first, decoding[i - first].get());
  }
#endif
}

const Texture* TextureCache::add(std::string_view path, DecodedPicture&& d) {
  if (d.pixels.empty()) {
    missing_.insert(std::string(path));
    engine::Log::warn("picture \"" + std::string(path) + "\" " + d.error +
                      " (build the generated_assets target)");
    return nullptr;
  }
  const glm::ivec2 size = d.size;
  glm::vec4 border{0.0f};
  if (const auto border_file = resources_.find(path, {".border"})) {
    std::istringstream in(engine::Resources::read_file(*border_file));
    glm::vec4 b;
    if (in >> b.x >> b.y >> b.z >> b.w && b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0 &&
        b.x + b.z <= size.x && b.y + b.w <= size.y)
      border = b;
    else
      engine::Log::warn("picture \"" + std::string(path) + "\": " + border_file->string() +
                        " must hold four edge widths in pixels (left top right bottom) that fit the picture");
  }
  // The smaller levels come when they are needed (mipmap_if_drawn_small); a sliced picture is
  // kept at its full size only (see Texture::border).
  Texture t = upload(d.pixels.data(), size, /*repeat=*/false, /*mipmaps=*/false);
  t.border = border;
  t.ink = d.ink;
  t.last_used_frame = frame_;
  return &textures_.emplace(std::string(path), t).first->second;
}

void TextureCache::end_frame() {
  if (++frame_ % kForgetAfterFrames != 0) return;
  std::erase_if(textures_, [&](const auto& kv) {
    if (frame_ - kv.second.last_used_frame < kForgetAfterFrames) return false;
    glDeleteTextures(1, &kv.second.id);
    return true;
  });
}

namespace {
void make_mipmaps(Texture& t) {
  if (t.mipmapped || t.border != glm::vec4(0.0f)) return;
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  t.mipmapped = true;
}
}  // namespace

const Texture* TextureCache::get_mipmapped(std::string_view path) {
  if (!get(path)) return nullptr;
  Texture& t = textures_.find(path)->second;
  make_mipmaps(t);
  return &t;
}

void TextureCache::mipmap_if_drawn_small(const Texture& texture, glm::vec2 drawn_px) {
  if (texture.mipmapped || texture.border != glm::vec4(0.0f)) return;
  if (drawn_px.x * 2.0f >= static_cast<float>(texture.size.x) &&
      drawn_px.y * 2.0f >= static_cast<float>(texture.size.y))
    return;
  for (auto& [path, t] : textures_)
    if (t.id == texture.id) {
      make_mipmaps(t);
      return;
    }
}

}  // namespace platform::sdl
