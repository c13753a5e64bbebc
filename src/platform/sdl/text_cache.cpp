// Text rasterising with SDL2_ttf and the cache of rendered pieces.
#include "platform/sdl/text_cache.h"

#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace platform::sdl {

// Rasterises text into textures keyed by script, style, size and string, and ages them with a
// frame counter. get() stamps an entry with the current frame, end_frame() advances the counter,
// and forget_unused_this_frame() drops entries whose stamp differs from it, so it must run before
// end_frame(), or it would drop everything. Erasing an entry does not free its GL texture, so each
// removal deletes it by hand, and the GL context must outlive the cache.
TextCache::~TextCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.texture.id);
}

const Texture* TextCache::get(std::string_view utf8, Script script, int px, FontStyle style) {
  if (utf8.find_first_not_of(' ') == std::string_view::npos) return nullptr;
  auto key = std::make_tuple(script, style, px, std::string(utf8));
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.last_used = frame_;
    return &it->second.texture;
  }
  TTF_Font* font = fonts_.font(script, px, style);
  const std::string text(utf8);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  // A failure is not cached, so the next call for the same text tries and warns again.
  if (!s) {
    engine::Log::warn("cannot render text \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  // Surface rows may be padded to a pitch wider than w * 4 bytes, so they are packed one by one.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<unsigned char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  // Drawn at the size it was rasterised at: no smaller levels.
  const Texture t =
      TextureCache::upload(pixels.data(), {rgba->w, rgba->h}, /*repeat=*/false, /*mipmaps=*/false);
  SDL_FreeSurface(rgba);
  return &textures_.emplace(std::move(key), Entry{t, frame_}).first->second.texture;
}

void TextCache::end_frame() {
  ++frame_;
  // The sweep runs every 60 frames: a piece last used at frame 10 survives frame 300 (290 unused)
  // and goes at 360 (350 unused).
  if (frame_ % 60 != 0) return;
  std::erase_if(textures_, [&](const auto& kv) {
    if (frame_ - kv.second.last_used <= kKeepFrames) return false;
    glDeleteTextures(1, &kv.second.texture.id);
    return true;
  });
}

void TextCache::forget_unused_this_frame() {
  std::erase_if(textures_, [&](const auto& kv) {
    if (kv.second.last_used == frame_) return false;
    glDeleteTextures(1, &kv.second.texture.id);
    return true;
  });
}

float FontMeasurer::width(std::string_view utf8, int px) {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // The copy supplies the terminating null that a string_view may lack.
  const std::string text(utf8);
  TTF_SizeUTF8(fonts_.font(script_, px, style_), text.c_str(), &w, &h);
  return static_cast<float>(w);
}

float FontMeasurer::line_height(int px) {
  return static_cast<float>(TTF_FontLineSkip(fonts_.font(script_, px, style_)));
}

}  // namespace platform::sdl
