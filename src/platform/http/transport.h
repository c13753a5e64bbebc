// The HTTP transport: posts multipart/form-data requests through libcurl's multi interface,
// which the frame loop polls once per frame on the game thread (transfers themselves progress
// inside libcurl). Each post returns an Exchange that finishes with a reply (any HTTP status)
// or a network failure. HTTPS verifies the server's certificate; plain HTTP is accepted only
// to 127.0.0.1. Connect and stall limits make a dead server end in a failure, not a wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"

namespace platform::http {

struct FormField {
  std::string name;
  std::string value;
};

struct Request {
  std::string url;
  std::vector<FormField> fields;     // one text part per field, in this order
  std::vector<std::string> headers;  // extra header lines, e.g. "Authorization: Bearer ..."
};

// One request's outcome, filled in by the transport when the transfer ends.
class Exchange {
 public:
  bool finished() const { return finished_; }
  // True when no reply arrived (refused address, no connection, name resolution, TLS, stall).
  bool failed() const { return finished_ && failed_; }
  long http_status() const { return http_status_; }  // 0 without a reply
  const std::string& body() const { return body_; }
  const std::string& error() const { return error_; }  // why it failed, for the log

 private:
  friend class Transport;
  bool finished_ = false;
  bool failed_ = false;
  long http_status_ = 0;
  std::string body_;
  std::string error_;
};

struct Limits {
  long connect_timeout_ms = 10'000;      // give up connecting after this long
  long stall_bytes_per_s = 1;            // a transfer slower than this ...
  long stall_window_s = 30;              // ... for this many seconds is a failure
  std::size_t max_reply_bytes = 8 << 20;  // longer replies are a failure (8 MiB)
  std::optional<std::string> ca_file;    // extra trusted certificates (PEM), e.g. a private CA
};

class Transport : public engine::FrameSystem {
 public:
  explicit Transport(Limits limits = {});
  ~Transport() override;
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Joins `engine`'s frame loop and makes this transport the one of(engine) finds. The engine
  // must outlive the transport (the transport leaves the frame loop when destroyed).
  void attach(engine::Engine& engine);
  // The transport attached to `engine`, or null.
  static Transport* of(const engine::Engine& engine);

  // Starts the post at once. A refused address gives an exchange that has already failed.
  std::shared_ptr<const Exchange> post(Request request);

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
  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;  // by CURL*
  engine::Engine* engine_ = nullptr;
  bool finish_at_settle_only_ = false;
  std::vector<std::unique_ptr<Transfer>> held_;  // ended, reported at the next settle()
};

}  // namespace platform::http
