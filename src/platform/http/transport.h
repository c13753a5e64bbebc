// The HTTP transport, the libcurl implementation of engine::http::Client: posts
// multipart/form-data requests through libcurl's multi interface, which the frame loop polls
// once per frame on the game thread (transfers themselves progress inside libcurl). Each post returns an
// Exchange that finishes with a reply (any HTTP status) or a network failure. HTTPS verifies the server's
// certificate; plain HTTP is accepted only to 127.0.0.1. Connect and stall limits make a dead server end in a
// failure, not a wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/http_client.h"

namespace platform::http {

// The request and exchange types are the engine's; these names stay for the transport's users.
using FormField = engine::http::FormField;
using Request = engine::http::Request;
using Exchange = engine::http::Exchange;

struct Limits {
  long connect_timeout_ms = 10'000;       // give up connecting after this long
  long stall_bytes_per_s = 1;             // a transfer slower than this ...
  long stall_window_s = 30;               // ... for this many seconds is a failure
  std::size_t max_reply_bytes = 8 << 20;  // longer replies are a failure (8 MiB)
  std::optional<std::string> ca_file;     // extra trusted certificates (PEM), e.g. a private CA
};

class Transport : public engine::FrameSystem, public engine::http::Client {
 public:
  explicit Transport(Limits limits = {});
  ~Transport() override;
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Joins `engine`'s frame loop and becomes its HTTP client (the engine's
  // engine::http::Client service, which of(engine) finds). The engine must outlive the
  // transport (the transport leaves the frame loop and the services when destroyed).
  void attach(engine::Engine& engine);
  // The transport attached to `engine`, or null.
  static Transport* of(const engine::Engine& engine);

  // Starts the post at once. A refused address gives an exchange that has already failed.
  std::shared_ptr<const Exchange> post(Request request) override;

  // Moves transfers on and finishes those that ended (frame step 5).
  void on_poll() override;
  // Waits up to `max_wait` for every transfer in flight to end; true when none is left.
  bool settle(std::chrono::milliseconds max_wait);
  // Settled runs: a transfer that ends is reported finished only at the next settle(), never
  // in the middle of a frame, so a scripted run sees the same frame order on any machine.
  void set_finish_at_settle_only(bool on) { finish_at_settle_only_ = on; }
  std::size_t in_flight() const { return transfers_.size(); }

 private:
  struct Transfer;
  void pump();
  void finish(void* easy, int curl_code);

  Limits limits_;
  void* multi_ = nullptr;                                           // CURLM*
  std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;  // by CURL*
  engine::Engine* engine_ = nullptr;
  bool finish_at_settle_only_ = false;
  std::vector<std::unique_ptr<Transfer>> held_;  // ended, reported at the next settle()
};

}  // namespace platform::http
