// The admin console's password, kept only as a salted PBKDF2-HMAC-SHA256 digest:
// "pbkdf2-sha256$ITERATIONS$SALT_HEX$DIGEST_HEX", made by `saltline-server admin hash-password`.
#pragma once

#include <string>
#include <string_view>

namespace server::api {

// A fresh salt and the digest of `password`.
std::string hash_admin_password(std::string_view password);
// Whether `password` matches `stored` (constant time); false for a malformed `stored`.
bool verify_admin_password(std::string_view password, std::string_view stored);
// Whether `stored` has the form hash_admin_password makes.
bool is_admin_password_hash(std::string_view stored);

}  // namespace server::api
