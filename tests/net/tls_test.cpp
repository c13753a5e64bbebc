// HTTPS against the real game server on 127.0.0.1 with a self-signed certificate made here:
// the transport refuses a server whose certificate it cannot verify, and talks to it once the
// certificate is trusted.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "platform/http/transport.h"
#include "server/api/embedded_server.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Writes a key and a one-day self-signed certificate for 127.0.0.1 into `dir`.
void make_certificate(const fs::path& key_file, const fs::path& cert_file) {
  // The owning pointers free the key and certificate on the early returns of the ASSERT macros
  // too. Those macros need a void function, which is why the result goes to files.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
  ASSERT_TRUE(key);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  // The stored value is one less than the version, so 2 means X.509 v3, the version that allows
  // the extensions added below.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Starts a minute in the past, so the certificate is already valid when the handshake follows at
  // once.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer equal to subject, together with signing by its own key, makes it self-signed.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  // The client connects to an IP address, which is matched against the alternative name. CA:TRUE
  // lets the same certificate act as the trusted root.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    ASSERT_NE(ext, nullptr);
    X509_add_ext(cert.get(), ext, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers the names, dates, key and extensions set
  // above.
  ASSERT_GT(X509_sign(cert.get(), key.get(), EVP_sha256()), 0);
  FILE* k = std::fopen(key_file.c_str(), "wb");
  FILE* c = std::fopen(cert_file.c_str(), "wb");
  ASSERT_TRUE(k && c);
  PEM_write_PrivateKey(k, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  PEM_write_X509(c, cert.get());
  // Closing flushes the data, which has to be on disk before the server opens the files.
  std::fclose(k);
  std::fclose(c);
}

class Https : public ::testing::Test {
 protected:
  Https() {
    std::random_device rd;
    // A random name keeps test processes running side by side out of each other's keys and
    // databases.
    dir_ = fs::temp_directory_path() / ("saltline-net-tls-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  ~Https() override {
    // The server has its database in this directory, so it stops before the files go.
    server_.stop();
    std::error_code ec;
    // The error_code form reports a failure without throwing, which matters in a destructor.
    fs::remove_all(dir_, ec);
  }
  std::string start() {
    make_certificate(dir_ / "key.pem", dir_ / "cert.pem");
    server::api::ServerOptions options;
    // Port 0 lets the system choose a free port; start() returns the real one for the URL.
    options.listen = "127.0.0.1:0";
    options.db = "sqlite:" + (dir_ / "server.db").string();
    options.threads = 1;
    options.log_level = server::api::LogLevel::error;
    options.tls_cert = (dir_ / "cert.pem").string();
    options.tls_key = (dir_ / "key.pem").string();
    return "https://127.0.0.1:" + std::to_string(server_.start(options)) + "/zof_server.php";
  }
  static platform::http::Request hof(const std::string& url) {
    return {url, {{"command", "15"}, {"version", "zof225"}}, {}};
  }

  fs::path dir_;
  server::api::EmbeddedServer server_;
};

TEST_F(Https, AnUntrustedCertificateIsANetworkFailure) {
  const std::string url = start();
  // Default limits name no certificate file, so nothing vouches for the server.
  platform::http::Transport transport;
  auto exchange = transport.post(hof(url));
  // True means that the exchange ended in time, even if it ended in failure.
  ASSERT_TRUE(transport.settle(20s));
  EXPECT_TRUE(exchange->failed());
  EXPECT_FALSE(exchange->error().empty());
}

TEST_F(Https, ATrustedCertificateGetsTheReply) {
  const std::string url = start();
  platform::http::Limits limits;
  // Set before the transport is built from these limits; it is the very certificate the server
  // presents.
  limits.ca_file = (dir_ / "cert.pem").string();
  platform::http::Transport transport(limits);
  auto exchange = transport.post(hof(url));
  ASSERT_TRUE(transport.settle(20s));
  ASSERT_FALSE(exchange->failed()) << exchange->error();
  EXPECT_EQ(exchange->http_status(), 200);
  EXPECT_EQ(exchange->body().size(), 4u) << exchange->body();  // the current year
}

}  // namespace
