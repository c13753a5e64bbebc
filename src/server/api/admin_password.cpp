// PBKDF2 through OpenSSL; the salt from its secure random source.
#include "server/api/admin_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "base/text.h"

namespace server::api {
namespace {

// Turns an admin password into a self-describing digest string and checks passwords against it.
// Hashing and verifying share derive(); verifying first takes the iteration count, salt and digest
// length from the stored string through parse(). Strings made with an older kIterations therefore
// still verify after it changes, as long as the count stays within parse()'s range.
constexpr int kIterations = 200000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;
constexpr int kMaxIterations = 10000000;

bool unhex(std::string_view text, std::vector<unsigned char>& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  const auto value = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  // Two digits make one byte: "3f" gives 3 * 16 + 15 = 63. Upper-case digits are refused, and
  // empty text succeeds with no bytes, which parse() catches by its minimum sizes.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = value(text[i]), lo = value(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt,
                                  int iterations, std::size_t bytes) {
  std::vector<unsigned char> out(bytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(bytes),
                        out.data()) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return out;
}

struct Parsed {
  int iterations = 0;
  std::vector<unsigned char> salt, digest;
};

bool parse(std::string_view stored, Parsed& p) {
  const auto pieces = base::split(stored, '$');
  if (pieces.size() != 4 || pieces[0] != "pbkdf2-sha256") return false;
  if (pieces[1].empty() || pieces[1].size() > 8 ||
      pieces[1].find_first_not_of("0123456789") != std::string::npos)
    return false;
  // At most eight digits get here, so the largest value, 99999999, fits an int and stoi cannot
  // throw. The upper bound then limits how long one verification can take.
  p.iterations = std::stoi(pieces[1]);
  if (p.iterations < 1000 || p.iterations > kMaxIterations) return false;
  return unhex(pieces[2], p.salt) && unhex(pieces[3], p.digest) && p.salt.size() >= 8 &&
         p.digest.size() >= 16;
}

}  // namespace

std::string hash_admin_password(std::string_view password) {
  std::vector<unsigned char> salt(kSaltBytes);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("the secure random source failed");
  const auto digest = derive(password, salt, kIterations, kDigestBytes);
  return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + base::to_hex(salt.data(), salt.size()) + "$" +
         base::to_hex(digest.data(), digest.size());
}

bool verify_admin_password(std::string_view password, std::string_view stored) {
  Parsed p;
  if (!parse(stored, p)) return false;
  // Deriving exactly as many bytes as are stored keeps both buffers the same length for the
  // comparison, which reads digest.size() bytes from each.
  const auto digest = derive(password, p.salt, p.iterations, p.digest.size());
  return CRYPTO_memcmp(digest.data(), p.digest.data(), digest.size()) == 0;
}

bool is_admin_password_hash(std::string_view stored) {
  Parsed p;
  return parse(stored, p);
}

}  // namespace server::api
