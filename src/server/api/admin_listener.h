// The admin listener: a small HTTP/1.1 server on its own thread and address, apart from the
// players' listener, that hands each request to one handler (metrics, health, the console).
#pragma once

#include <boost/beast/http.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server::api {

using AdminRequest = boost::beast::http::request<boost::beast::http::string_body>;
using AdminResponse = boost::beast::http::response<boost::beast::http::string_body>;
// Called on the listener's thread; `peer` is the client's address.
using AdminHandler = std::function<AdminResponse(const AdminRequest&, const std::string& peer)>;

class AdminListener {
 public:
  AdminListener(const std::string& host, std::uint16_t port, AdminHandler handler);
  ~AdminListener();
  AdminListener(const AdminListener&) = delete;
  AdminListener& operator=(const AdminListener&) = delete;

  // Binds and starts the thread; returns the bound port. Throws std::runtime_error when the
  // address cannot be bound.
  std::uint16_t start();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A text response with the given status, content type and no caching.
AdminResponse admin_text(boost::beast::http::status status, std::string body,
                         std::string_view content_type = "text/plain; charset=utf-8");

}  // namespace server::api
