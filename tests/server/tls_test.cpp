// HTTPS with --tls-cert/--tls-key: the server speaks TLS with a certificate it is given, and a
// plain-HTTP request to the TLS port gets no reply.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support.h"

namespace server::test {
namespace {

// Writes a self-signed certificate and key for 127.0.0.1 into `dir`.
void write_test_certificate(const std::filesystem::path& dir) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  ASSERT_NE(key, nullptr);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from the current time for 3600 seconds, so the files are of use only to the run that
  // wrote them.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same name and the certificate is signed with its own key, which
  // makes it self-signed. Signing comes last because the signature covers the fields set above.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  FILE* f = std::fopen((dir / "cert.pem").c_str(), "w");
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen((dir / "key.pem").c_str(), "w");
  // With no cipher and no password callback the key is written unencrypted, so it can be loaded
  // without a password.
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(Tls, ServesHttpsWithTheGivenCertificate) {
  const auto dir = std::filesystem::temp_directory_path() / ("saltline-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  write_test_certificate(dir);
  api::ServerOptions options;
  options.db = fresh_database_url("sqlite");
  options.asset_roots = {fixtures_dir()};
  options.log_level = api::LogLevel::warn;
  options.tls_cert = (dir / "cert.pem").string();
  options.tls_key = (dir / "key.pem").string();
  api::EmbeddedServer server;
  const auto port = server.start(options);
  Client https("https://127.0.0.1:" + std::to_string(port));
  HttpReply r = https.post({{"command", "15"}, {"version", "zof225"}});
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.body.size(), 4u) << r.body;
  Client plain("http://127.0.0.1:" + std::to_string(port));
  // The client reports a failed transfer as status -1, which satisfies this check; any status but
  // 200 would too.
  EXPECT_NE(plain.post({{"command", "15"}, {"version", "zof225"}}).status, 200);
  server.stop();

  // Restarts the same server object with only the key path changed. The directory and certificate
  // still exist, so the missing key file is the one new cause for start to throw, and the cleanup
  // has to wait until after this check.
  options.tls_key = (dir / "missing.pem").string();
  EXPECT_THROW(server.start(options), std::runtime_error);
  std::filesystem::remove_all(dir);
  drop_database(options.db);
}

}  // namespace
}  // namespace server::test
