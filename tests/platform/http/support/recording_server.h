// A small HTTP server for tests: listens on 127.0.0.1 (a port the OS picks), records every
// request with its multipart fields in order, and answers with canned replies in turn.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_http {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  Fields fields;  // the multipart/form-data parts, in order (empty when not multipart)

  std::string header(const std::string& lower_name) const {
    auto it = headers.find(lower_name);
    return it == headers.end() ? std::string() : it->second;
  }
};

struct CannedReply {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{0};  // wait this long before answering
  bool hang = false;                   // read the request and never answer
};

// Parts of a multipart/form-data body; throws std::invalid_argument when malformed.
Fields parse_multipart(const std::string& content_type, const std::string& body);

class RecordingServer {
 public:
  RecordingServer();
  ~RecordingServer();
  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string url(const std::string& path = "/zof_server.php") const;

  // Replies are used in the order queued; when none is queued the default is sent.
  void queue(CannedReply reply);
  void queue(std::string body) { queue(CannedReply{200, std::move(body)}); }
  void set_default(CannedReply reply);

  std::vector<RecordedRequest> requests() const;
  std::size_t request_count() const;
  // Waits until `count` requests have arrived; false on time-out.
  bool wait_for_requests(std::size_t count,
                         std::chrono::milliseconds max_wait = std::chrono::seconds(10)) const;

 private:
  struct Impl;
  friend struct Impl;
  CannedReply take_reply();
  void record(RecordedRequest request);

  std::unique_ptr<Impl> impl_;
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::deque<CannedReply> replies_;
  CannedReply default_reply_{200, ""};
  std::vector<RecordedRequest> requests_;
  std::thread thread_;
};

}  // namespace testing_http
