// The browser's HTTP client: posts multipart/form-data requests with the browser's fetch
// (Emscripten's fetch API) to the server the page came from. Replies arrive between frames;
// each is handed to the game at the next poll of the frame loop (frame step 5), as the desktop
// transport does. An exchange finishes with a reply (any HTTP status) or a network failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/http_client.h"

namespace platform::web {

class FetchTransport : public engine::FrameSystem, public engine::http::Client {
 public:
  static constexpr unsigned kTimeoutMs = 30'000;  // a request unanswered this long fails

  FetchTransport();
  ~FetchTransport() override;
  FetchTransport(const FetchTransport&) = delete;
  FetchTransport& operator=(const FetchTransport&) = delete;

  // Joins `engine`'s frame loop and becomes its HTTP client; the engine must outlive it.
  void attach(engine::Engine& engine);

  std::shared_ptr<const engine::http::Exchange> post(engine::http::Request request) override;
  void on_poll() override;

  struct Transfer;  // one request in flight (public for the fetch callbacks)

 private:
  engine::Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> in_flight_;
};

// The multipart/form-data body of `fields` with `boundary` (no field may contain it).
std::string multipart_body(const std::vector<engine::http::FormField>& fields, const std::string& boundary);
// A boundary that none of `fields` contains.
std::string boundary_for(const std::vector<engine::http::FormField>& fields);

}  // namespace platform::web
