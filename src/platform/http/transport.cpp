// libcurl multi transport: one easy handle per post, polled from the frame loop.
#include "platform/http/transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "platform/http/url_policy.h"

namespace platform::http {
namespace {

// Runs posts as easy handles on one libcurl multi handle. post() builds a Transfer, files it under
// its easy handle and pumps; on_poll() and settle() pump again until libcurl reports the end. The
// callbacks fill the Exchange shared with the caller, and finish() takes the Transfer out and
// records a status or a failure. In settle-only mode ended transfers wait in held_ until settle()
// marks them finished. libcurl itself is initialised once per process, and a failed attempt throws
// and is tried again by the next transport.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("libcurl could not be initialised");
  });
}

constexpr long kPollSliceMs = 50;  // longest single wait inside settle()

}  // namespace

// Owns what libcurl needs for one post. libcurl holds raw pointers to this object and its errbuf,
// so it must stay at one address until the easy handle is gone.
struct Transport::Transfer {
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
  std::size_t max_reply_bytes = 0;
  bool too_long = false;
  char errbuf[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the form and the header list.
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t on_data(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit. With a limit of 10 and 8
    // bytes held, 2 more are accepted and 3 end the transfer.
    if (self->exchange->body_buffer().size() + n > self->max_reply_bytes) {
      self->too_long = true;
      return 0;  // aborts the transfer
    }
    self->exchange->body_buffer().append(data, n);
    return n;
  }

  // One header line of the reply ("Name: value\r\n"); a status line starts a new reply's headers.
  static size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.rfind("HTTP/", 0) == 0) {
      self->exchange->clear_headers();
      return n;
    }
    const std::size_t colon = line.find(':');
    // The blank line that ends the headers has no colon. It still returns n, since any other count
    // makes libcurl abort.
    if (colon == std::string_view::npos) return n;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    self->exchange->add_header(std::string(line.substr(0, colon)), std::string(value));
    return n;
  }
};

Transport::Transport(Limits limits) : limits_(std::move(limits)) {
  global_init();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl could not create a transfer set");
}

Transport::~Transport() {
  if (engine_) {
    engine_->remove_system(*this);
    engine_->services().withdraw<engine::http::Client>(*this);
  }
  // Handles must leave the multi handle before their Transfers free them, and the multi handle is
  // closed last. Held transfers already left it in finish().
  for (auto& [easy, transfer] : transfers_)
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void Transport::attach(engine::Engine& engine) {
  if (engine_) throw std::logic_error("transport is already attached to an engine");
  engine_ = &engine;
  engine.add_system(*this);
  engine.services().lend<engine::http::Client>(*this);
}

Transport* Transport::of(const engine::Engine& engine) {
  // Also null when the engine's HTTP client is not a Transport.
  return dynamic_cast<Transport*>(engine.services().find<engine::http::Client>());
}

std::shared_ptr<const Exchange> Transport::post(Request request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->max_reply_bytes = limits_.max_reply_bytes;
  auto& exchange = *transfer->exchange;

  // A refused address never reaches libcurl or transfers_, and its exchange is finished at once
  // even in settle-only mode.
  if (auto reason = refusal_reason(request.url)) {
    engine::Log::warn("http: refused to post to " + request.url + ": " + *reason);
    exchange.set_failure(*reason);
    exchange.set_finished();
    return transfer->exchange;
  }

  CURL* easy = curl_easy_init();
  if (!easy) throw std::runtime_error("libcurl could not create a transfer");
  transfer->easy = easy;

  transfer->mime = curl_mime_init(easy);
  for (const auto& field : request.fields) {
    curl_mimepart* part = curl_mime_addpart(transfer->mime);
    curl_mime_name(part, field.name.c_str());
    // The explicit size lets a value contain zero bytes. libcurl copies names and values, so the
    // request need not outlive this call.
    curl_mime_data(part, field.value.data(), field.value.size());
  }
  // No "Expect: 100-continue" round trip before larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& line : request.headers)
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "saltline");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Redirects are not followed, so a 3xx answer is itself the reply and no post goes to an address
  // that refusal_reason() has not checked.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (limits_.ca_file) curl_easy_setopt(easy, CURLOPT_CAINFO, limits_.ca_file->c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits_.stall_bytes_per_s);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits_.stall_window_s);
  if (is_loopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::on_data);
  // This pointer stays valid when the unique_ptr moves into transfers_, since only the ownership
  // moves.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errbuf);

  // Copied out before the Transfer is moved away; the pump() below may already finish and destroy
  // it.
  auto result = transfer->exchange;
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    exchange.set_failure("libcurl refused the transfer");
    exchange.set_finished();
    return result;
  }
  // Filed before pumping, because finish() ignores handles it cannot find in transfers_.
  transfers_.emplace(easy, std::move(transfer));
  pump();  // starts connecting now rather than at the next poll
  return result;
}

void Transport::pump() {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    // The handle and result are passed by value, as finish() removes the handle and libcurl's
    // message does not survive that.
    if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
  }
}

void Transport::finish(void* easy, int curl_code) {
  auto it = transfers_.find(easy);
  if (it == transfers_.end()) return;
  // Taken out of the map before the erase, so the easy handle and errbuf last until the result has
  // been read.
  std::unique_ptr<Transfer> transfer = std::move(it->second);
  transfers_.erase(it);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);

  auto& exchange = *transfer->exchange;
  if (finish_at_settle_only_) {
    // After this move `transfer` is null, but `exchange` stays valid because held_ now owns the
    // same Transfer.
    held_.push_back(std::move(transfer));
  } else {
    exchange.set_finished();
  }
  if (curl_code == CURLE_OK) {
    // Any HTTP status counts as a reply: a 404 sets the status and no failure.
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
    exchange.set_http_status(status);
    return;
  }
  const Transfer& ended = finish_at_settle_only_ ? *held_.back() : *transfer;
  // Tested first, because libcurl would report the abort from on_data() only as a write error.
  if (ended.too_long) {
    exchange.set_failure("the reply was longer than " + std::to_string(limits_.max_reply_bytes) + " bytes");
  } else {
    std::string error = curl_easy_strerror(static_cast<CURLcode>(curl_code));
    if (ended.errbuf[0]) error += std::string(": ") + ended.errbuf;
    exchange.set_failure(std::move(error));
  }
}

void Transport::on_poll() {
  if (!transfers_.empty()) pump();
}

bool Transport::settle(std::chrono::milliseconds max_wait) {
  const auto deadline = std::chrono::steady_clock::now() + max_wait;
  // One pass runs even when `max_wait` is zero.
  pump();
  while (!transfers_.empty()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Transfers still running at the deadline stay in transfers_ for later polls, and the result
    // is false.
    if (left.count() <= 0) break;
    // Waits for socket activity, at most 50 ms at a time: with 120 ms left and nothing happening,
    // the waits are about 50, 50 and 20.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0,
                    static_cast<int>(std::min<long>(left.count(), kPollSliceMs)), nullptr);
    pump();
  }
  // Reported in the order they ended, even when the deadline passed with others still in flight.
  for (auto& transfer : held_) transfer->exchange->set_finished();
  held_.clear();
  return transfers_.empty();
}

}  // namespace platform::http
