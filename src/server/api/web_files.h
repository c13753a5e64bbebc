// The browser build served beside the game's endpoint (saltline-server --web DIR): the folder is
// read once at start, so a rebuild while the server runs never serves a half-written file. Each
// file goes out with its MIME type, an ETag of its content, and its precompressed copy (FILE.br
// or FILE.gz beside it) when the browser accepts that encoding. Names holding a content hash
// ("saltline.0123456789abcdef.wasm") may be cached for a year; the others are revalidated.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::api {

struct WebReply {
  int status = 404;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Type, Cache-Control, ...
  std::string_view body;  // points into the WebFiles, which outlive the reply
};

class WebFiles {
 public:
  // Reads every file under `dir`; throws std::runtime_error saying what is wrong when `dir` is
  // no folder or has no index.html.
  explicit WebFiles(const std::filesystem::path& dir);

  // The reply to `method` `target`. `accept_encoding` and `if_none_match` are the request's
  // headers of those names (empty when absent).
  WebReply answer(std::string_view method, std::string_view target, std::string_view accept_encoding,
                  std::string_view if_none_match) const;

  std::size_t size() const { return files_.size(); }

 private:
  struct File {
    std::string content_type;
    std::string etag;
    bool immutable = false;
    std::string identity, gzip, brotli;
  };
  std::map<std::string, File, std::less<>> files_;  // by path, "/index.html"
};

// The MIME type of a file name, by its extension.
std::string_view mime_type(std::string_view name);
// Whether the name carries a content hash of 16 or more hexadecimal digits between dots.
bool has_content_hash(std::string_view name);
// Whether `accept_encoding` accepts `coding` (a q=0 refuses it).
bool accepts_encoding(std::string_view accept_encoding, std::string_view coding);

}  // namespace server::api
