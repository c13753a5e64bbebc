// Session tokens and login keys: random tokens from OpenSSL, stored only as SHA-256 digests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server::core {

// A uniform random number from the operating system's secure source (OpenSSL RAND_bytes);
// throws store::StoreError when the source fails.
std::uint64_t secure_random();
// 32 random bytes as 64 lowercase hexadecimal digits.
std::string new_session_token();
// SHA-256 of `text` as 64 lowercase hexadecimal digits.
std::string sha256_hex(std::string_view text);
// Constant-time comparison of two digests.
bool same_digest(std::string_view a, std::string_view b);

}  // namespace server::core
