// Posts through emscripten_fetch; finished transfers are handed over at the frame's poll.
#include "platform/web/fetch_transport.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"

namespace platform::web {

// Turns a request's form fields into a multipart body, posts it with the browser's fetch and
// reports the outcome through a shared exchange. post() builds a Transfer that owns the body and
// header strings the fetch points into, so it must live until the fetch ends. on_end() fills the
// exchange and marks the transfer done; on_poll() later marks the exchange finished and drops the
// transfer. The caller's shared pointer keeps the exchange alive after that.
struct FetchTransport::Transfer {
  std::shared_ptr<engine::http::Exchange> exchange = std::make_shared<engine::http::Exchange>();
  std::string body;
  std::vector<std::string> header_text;  // name, value, name, value ...
  std::vector<const char*> header_ptrs;  // the same, null-terminated, for the fetch
  emscripten_fetch_t* fetch = nullptr;
  bool done = false;
};

namespace {

void on_end(emscripten_fetch_t* fetch) {
  auto* t = static_cast<FetchTransport::Transfer*>(fetch->userData);
  if (!t) return;  // the transport has gone
  auto& exchange = *t->exchange;
  // Status 0 means no HTTP reply came at all; an error status such as 404 also arrives through
  // onerror but counts as a reply, so its code and body are kept.
  if (fetch->status == 0) {
    exchange.set_failure(std::string("no reply from the server") +
                         (fetch->statusText[0] ? std::string(" (") + fetch->statusText + ")" : ""));
  } else {
    exchange.set_http_status(fetch->status);
    if (fetch->data) exchange.body_buffer().assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  t->done = true;
  // The reply was copied above because closing frees the fetch and its data; clearing the pointer
  // keeps the destructor from closing it twice.
  emscripten_fetch_close(fetch);
  t->fetch = nullptr;
}

// "Name: value" as a header pair; false for a line without a colon.
bool split_header(const std::string& line, std::string& name, std::string& value) {
  const auto colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  name = line.substr(0, colon);
  // Skips spaces only: "A:  b" gives "b", and "A:" gives an empty value.
  const auto start = line.find_first_not_of(' ', colon + 1);
  value = start == std::string::npos ? "" : line.substr(start);
  return true;
}

}  // namespace

// Counts n up until the candidate occurs in no name or value: a field containing the n = 0
// candidate moves it on to n = 1.
std::string boundary_for(const std::vector<engine::http::FormField>& fields) {
  for (unsigned n = 0;; ++n) {
    const std::string b = "saltline-form-" + std::to_string(n) + "-6b1f0d";
    if (std::none_of(fields.begin(), fields.end(), [&](const auto& f) {
          return f.value.find(b) != std::string::npos || f.name.find(b) != std::string::npos;
        }))
      return b;
  }
}

std::string multipart_body(const std::vector<engine::http::FormField>& fields, const std::string& boundary) {
  std::string body;
  for (const auto& f : fields) {
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.name + "\"\r\n\r\n";
    body += f.value;
    body += "\r\n";
  }
  body += "--" + boundary + "--\r\n";
  return body;
}

FetchTransport::FetchTransport() = default;

FetchTransport::~FetchTransport() {
  if (engine_) {
    engine_->remove_system(*this);
    engine_->services().withdraw<engine::http::Client>(*this);
  }
  for (auto& t : in_flight_)
    if (t->fetch) {
      // Closing an unfinished fetch can call onerror, and the cleared userData makes on_end return
      // before it touches the transfer.
      t->fetch->userData = nullptr;
      emscripten_fetch_close(t->fetch);  // cancels it
    }
}

void FetchTransport::attach(engine::Engine& engine) {
  if (engine_) throw std::logic_error("transport is already attached to an engine");
  engine_ = &engine;
  engine.add_system(*this);
  engine.services().lend<engine::http::Client>(*this);
}

std::shared_ptr<const engine::http::Exchange> FetchTransport::post(engine::http::Request request) {
  auto t = std::make_unique<Transfer>();
  const std::string boundary = boundary_for(request.fields);
  t->body = multipart_body(request.fields, boundary);
  t->header_text = {"Content-Type", "multipart/form-data; boundary=" + boundary};
  for (const auto& line : request.headers) {
    std::string name, value;
    if (split_header(line, name, value)) {
      t->header_text.push_back(name);
      t->header_text.push_back(value);
    }
  }
  // Pointers are taken only once header_text is complete, since a later push_back could move the
  // strings and leave them dangling.
  for (const auto& s : t->header_text) t->header_ptrs.push_back(s.c_str());
  t->header_ptrs.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestData = t->body.data();
  attr.requestDataSize = t->body.size();
  attr.requestHeaders = t->header_ptrs.data();
  attr.timeoutMSecs = kTimeoutMs;
  attr.userData = t.get();
  attr.onsuccess = on_end;
  attr.onerror = on_end;
  // Kept apart because t is moved into in_flight_ or, on refusal, destroyed on return.
  auto result = t->exchange;
  t->fetch = emscripten_fetch(&attr, request.url.c_str());
  if (!t->fetch) {
    engine::Log::warn("http: the browser refused to post to " + request.url);
    result->set_failure("the browser refused the request");
    result->set_finished();
    return result;
  }
  in_flight_.push_back(std::move(t));
  return result;
}

void FetchTransport::on_poll() {
  std::erase_if(in_flight_, [](const std::unique_ptr<Transfer>& t) {
    if (!t->done) return false;
    t->exchange->set_finished();
    return true;
  });
}

}  // namespace platform::web
