// What game code posts to a server through: a multipart form in, an exchange out that the
// client finishes later with a reply (any HTTP status) or a network failure. The libcurl
// transport (platform/http) implements it; tests can put a fake in its place.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

struct FormField {
  std::string name;
  std::string value;
};

struct Request {
  std::string url;
  std::vector<FormField> fields;     // one text part per field, in this order
  std::vector<std::string> headers;  // extra header lines, e.g. "Authorization: Bearer ..."
};

// One request's outcome. Readers hold it const; only the client that made it fills it in.
class Exchange {
 public:
  bool finished() const { return finished_; }
  // True when no reply arrived (refused address, no connection, name resolution, TLS, stall).
  bool failed() const { return finished_ && failed_; }
  long http_status() const { return http_status_; }  // 0 without a reply
  const std::string& body() const { return body_; }
  const std::string& error() const { return error_; }  // why it failed, for the log
  // The reply's header `name` (matched without regard to case), or null when it sent none.
  const std::string* header(std::string_view name) const;

  // For the client: one header of the reply as it arrives.
  void add_header(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
  }
  void clear_headers() { headers_.clear(); }

  // For the client: the reply as it arrives, its status, a failure, the end.
  std::string& body_buffer() { return body_; }
  void set_http_status(long status) { http_status_ = status; }
  // No reply: drops any partial body and keeps `error`.
  void set_failure(std::string error) {
    failed_ = true;
    body_.clear();
    headers_.clear();
    error_ = std::move(error);
  }
  void set_finished() { finished_ = true; }

 private:
  bool finished_ = false;
  bool failed_ = false;
  long http_status_ = 0;
  std::string body_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> headers_;
};

inline const std::string* Exchange::header(std::string_view name) const {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& [key, value] : headers_) {
    if (key.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < key.size(); ++i) same = lower(key[i]) == lower(name[i]);
    if (same) return &value;
  }
  return nullptr;
}

class Client {
 public:
  virtual ~Client() = default;
  // Starts the post. A request that cannot be sent gives an exchange that has already failed.
  virtual std::shared_ptr<const Exchange> post(Request request) = 0;
};

}  // namespace engine::http
