// Token generation and hashing with OpenSSL.
#include "server/core/tokens.h"

#include "base/text.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "server/store/store.h"

namespace server::core {
// Fills all eight bytes at once, so the full 64-bit range can occur. A failed source throws, so
// the initial 0 is never returned as if it were random.
std::uint64_t secure_random() {
  std::uint64_t value = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
    throw store::StoreError("the secure random source failed");
  return value;
}

// A failure here throws `std::runtime_error`, not the `StoreError` of `secure_random`, so a
// handler for one does not cover the other.
std::string new_session_token() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("OpenSSL could not make random bytes");
  return base::to_hex(bytes, sizeof bytes);
}

std::string sha256_hex(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return base::to_hex(digest, sizeof digest);
}

bool same_digest(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp needs equal lengths, hence the size test first. Its time does not depend on
  // where the bytes differ, which `==` would not promise.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server::core
