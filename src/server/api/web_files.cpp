// The served folder in memory and the replies to GET and HEAD requests for it.
#include "server/api/web_files.h"

#include "base/text.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/resources.h"

namespace server::api {

namespace {

// Uses the first 12 digest bytes as 24 hex digits. The double quotes are part of the tag, so it
// can go out as a header value and be compared directly with If-None-Match entries.
std::string content_etag(const std::string& content) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag = "\"";
  for (int i = 0; i < 12; ++i) {
    tag.push_back(kHex[digest[i] >> 4]);
    tag.push_back(kHex[digest[i] & 15]);
  }
  return tag + "\"";
}

bool ends_with(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Whether an If-None-Match list names `etag` (or is "*").
bool matches_etag(std::string_view if_none_match, std::string_view etag) {
  std::size_t start = 0;
  // The <= lets an empty list, or the end after a trailing comma, go through one pass with an
  // empty tag, which matches nothing because stored tags carry quotes.
  while (start <= if_none_match.size()) {
    const std::size_t comma = if_none_match.find(',', start);
    std::string_view tag = base::trim_blanks(if_none_match.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    // If-None-Match uses weak comparison, so W/"abc" and "abc" count as the same tag.
    if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
    if (tag == etag || tag == "*") return true;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}

}  // namespace

std::string_view mime_type(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".txt", "text/plain; charset=utf-8"},
      {".webmanifest", "application/manifest+json"},
  };
  for (const auto& [ext, type] : kTypes)
    if (ends_with(name, ext)) return type;
  return "application/octet-stream";
}

// Looks for a dot-enclosed part of 16 or more hex digits in the last path component.
// "app.0123456789abcdef.js" qualifies, while "app.js" has no second dot and does not. The final
// extension is never tested, and dots in folder names are cut off first.
bool has_content_hash(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::size_t start = name.find('.');
  while (start != std::string_view::npos) {
    const std::size_t end = name.find('.', start + 1);
    if (end == std::string_view::npos) break;
    const std::string_view part = name.substr(start + 1, end - start - 1);
    if (part.size() >= 16 && std::all_of(part.begin(), part.end(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return true;
    start = end;
  }
  return false;
}

// The first item naming the coding decides. For "gzip;q=0, br" gzip is refused, since nothing but
// zeros and dots follows "q=", and br is accepted because it has no weight.
bool accepts_encoding(std::string_view accept_encoding, std::string_view coding) {
  std::size_t start = 0;
  while (start <= accept_encoding.size()) {
    const std::size_t comma = accept_encoding.find(',', start);
    const std::string_view item = accept_encoding.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const std::size_t semi = item.find(';');
    const std::string_view token = base::trim_blanks(item.substr(0, semi));
    if (base::equals_ignoring_case(token, coding)) {
      if (semi == std::string_view::npos) return true;
      std::string_view param = base::trim_blanks(item.substr(semi + 1));
      if (param.substr(0, 2) != "q=" && param.substr(0, 2) != "Q=") return true;
      param.remove_prefix(2);
      // q=0, q=0.0, q=0.000 refuse it; any other weight accepts it.
      return param.find_first_not_of("0.") != std::string_view::npos;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}

WebFiles::WebFiles(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec))
    throw std::runtime_error("--web " + dir.string() + " is no folder (build it with scripts/web.sh)");
  // Compressed files wait here until the walk is over, because directory order is unspecified and
  // "x.js.gz" may turn up before "x.js".
  std::map<std::string, std::string> compressed;  // "/x.js.gz" -> content
  // A failing increment sets ec and ends the loop, so the check after it must stay, or a partly
  // read folder would be served.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // The generic form uses forward slashes on every platform, so the keys match request paths.
    const std::string path = "/" + std::filesystem::relative(it->path(), dir).generic_string();
    std::string content = base::Resources::read_file(it->path());
    if (ends_with(path, ".gz") || ends_with(path, ".br")) {
      compressed.emplace(path, std::move(content));
      continue;
    }
    File f;
    f.content_type = std::string(mime_type(path));
    // The tag must be computed before content is moved into identity below.
    f.etag = content_etag(content);
    f.immutable = has_content_hash(path);
    f.identity = std::move(content);
    files_.emplace(path, std::move(f));
  }
  if (ec) throw std::runtime_error("--web " + dir.string() + " cannot be read: " + ec.message());
  for (auto& [path, content] : compressed) {
    // Both suffixes are three characters long, so "/x.js.gz" finds "/x.js". A compressed file
    // without its plain counterpart is dropped and not served under its own name either.
    auto it = files_.find(std::string_view(path).substr(0, path.size() - 3));
    if (it == files_.end()) continue;
    (ends_with(path, ".gz") ? it->second.gzip : it->second.brotli) = std::move(content);
  }
  if (!files_.contains("/index.html"))
    throw std::runtime_error("--web " + dir.string() + " has no index.html (build it with scripts/web.sh)");
}

WebReply WebFiles::answer(std::string_view method, std::string_view target, std::string_view accept_encoding,
                          std::string_view if_none_match) const {
  WebReply r;
  const bool head = method == "HEAD";
  if (method != "GET" && !head) {
    r.status = 405;
    r.headers = {{"Allow", "GET, HEAD"}, {"Content-Type", "text/plain; charset=utf-8"}};
    r.body = "Method not allowed: the page's files answer GET and HEAD\n";
    return r;
  }
  // The query and fragment are cut off, and the rest serves only as a map key. Nothing is read
  // from disk here, so changes to the folder after construction do not show.
  std::string_view path = target.substr(0, target.find_first_of("?#"));
  if (path == "/") path = "/index.html";
  const auto it = files_.find(path);
  if (it == files_.end()) {
    r.status = 404;
    r.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    r.body = "Not found\n";
    return r;
  }
  const File& f = it->second;
  // These headers are set before the ETag check so that a 304 carries them too. A name with a
  // content hash may be cached for a year, since new content gets a new name; other files must be
  // revalidated on each use.
  r.headers = {{"Content-Type", f.content_type},
               {"ETag", f.etag},
               {"Cache-Control", f.immutable ? "public, max-age=31536000, immutable" : "no-cache"},
               {"X-Content-Type-Options", "nosniff"}};
  // Sent even when the plain content is chosen, so a shared cache does not hand one client's
  // encoding to another that cannot read it.
  if (!f.gzip.empty() || !f.brotli.empty()) r.headers.emplace_back("Vary", "Accept-Encoding");
  if (matches_etag(if_none_match, f.etag)) {
    r.status = 304;
    return r;
  }
  r.status = 200;
  // Brotli wins whenever it exists and is accepted, whatever the relative weights. An empty string
  // means there is no such variant.
  if (!f.brotli.empty() && accepts_encoding(accept_encoding, "br")) {
    r.headers.emplace_back("Content-Encoding", "br");
    r.body = f.brotli;
  } else if (!f.gzip.empty() && accepts_encoding(accept_encoding, "gzip")) {
    r.headers.emplace_back("Content-Encoding", "gzip");
    r.body = f.gzip;
  } else {
    r.body = f.identity;
  }
  // HEAD reports the size of the variant GET would send, so the length must be taken before the
  // body is cleared.
  if (head) {
    r.headers.emplace_back("Content-Length", std::to_string(r.body.size()));
    r.body = {};
  }
  return r;
}

}  // namespace server::api
