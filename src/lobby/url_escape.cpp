// Percent-encoding for mail and share addresses.
#include "lobby/url_escape.h"

namespace game::lobby {

std::string url_escape(std::string_view text, Spaces spaces) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the longest result, so the string does not grow again in the
  // loop.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // char may be signed; without the cast a UTF-8 byte from 0x80 up could give a negative index
    // into kHex.
    const auto byte = static_cast<unsigned char>(ch);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                       byte == '~';
    if (plain) {
      out += ch;
    } else if (byte == ' ' && spaces == Spaces::Plus) {
      out += '+';
    } else {
      out += '%';
      // High half first, then the low: a line break, 0x0A, becomes "%0A".
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

}  // namespace game::lobby
