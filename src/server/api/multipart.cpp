// The multipart/form-data decoder.
#include "server/api/multipart.h"

#include "base/text.h"

#include <algorithm>
#include <cctype>

namespace server::api {
namespace {

// Parameters after the first ";" of a header value: name=value or name="quoted value".
// Returns false on a malformed list.
bool parameter(std::string_view header, std::string_view wanted, std::string& out, bool& found) {
  // Cleared first because the return value only reports syntax: a well-formed list without the
  // wanted name returns true with found still false, so callers test both.
  found = false;
  std::size_t i = header.find(';');
  while (i != std::string_view::npos && i < header.size()) {
    // Here i stands on a ";", so this step moves to the start of the next parameter.
    ++i;
    while (i < header.size() && (header[i] == ' ' || header[i] == '\t')) ++i;
    const std::size_t eq = header.find('=', i);
    // With no "=" left only blanks may follow: a trailing ";" is accepted, a stray word makes the
    // list malformed.
    if (eq == std::string_view::npos) return base::trim_blanks(header.substr(i)).empty();
    const std::string_view name = base::trim_blanks(header.substr(i, eq - i));
    std::string value;
    std::size_t j = eq + 1;
    if (j < header.size() && header[j] == '"') {
      ++j;
      bool closed = false;
      for (; j < header.size(); ++j) {
        // A backslash takes the next character literally, so "a\"b" in quotes yields a"b. As the
        // very last character it is kept as text, and the unclosed quote then fails the list.
        if (header[j] == '\\' && j + 1 < header.size()) {
          value += header[++j];
        } else if (header[j] == '"') {
          closed = true;
          ++j;
          break;
        } else {
          value += header[j];
        }
      }
      if (!closed) return false;
      while (j < header.size() && (header[j] == ' ' || header[j] == '\t')) ++j;
      // After the closing quote only blanks may come before the next ";" or the end, so "x"y is
      // refused.
      if (j < header.size() && header[j] != ';') return false;
    } else {
      const std::size_t end = std::min(header.find(';', j), header.size());
      value = std::string(base::trim_blanks(header.substr(j, end - j)));
      j = end;
    }
    // The first match wins. Later parameters are still parsed, so a syntax error after the match
    // fails the whole list.
    if (base::equals_ignoring_case(name, wanted) && !found) {
      out = std::move(value);
      found = true;
    }
    i = j < header.size() ? j : std::string_view::npos;
  }
  return true;
}

}  // namespace

std::string form_boundary(std::string_view content_type) {
  const std::size_t semi = content_type.find(';');
  if (!base::equals_ignoring_case(base::trim_blanks(content_type.substr(0, semi)), "multipart/form-data"))
    return {};
  std::string boundary;
  bool found = false;
  if (!parameter(content_type, "boundary", boundary, found) || !found) return {};
  // An empty boundary would turn any line starting with "--" into a delimiter; 70 characters is
  // the limit set by RFC 2046.
  if (boundary.empty() || boundary.size() > 70) return {};
  return boundary;
}

// Walks the body with one position, pos, which stands just past a delimiter at the top of each
// round. The form is returned only at the closing "--", and bytes after that are ignored.
std::variant<core::Form, std::string> decode_form(std::string_view content_type, std::string_view body) {
  const std::string boundary = form_boundary(content_type);
  if (boundary.empty()) return std::string("the body must be multipart/form-data with a boundary");
  const std::string delimiter = "--" + boundary;
  const std::string separator = "\r\n" + delimiter;

  // The first delimiter: at the very start, or after a preamble ending in CRLF.
  std::size_t pos;
  if (body.substr(0, delimiter.size()) == delimiter) {
    pos = delimiter.size();
  } else {
    const std::size_t at = body.find(separator);
    if (at == std::string_view::npos) return std::string("the body has no multipart boundary line");
    pos = at + separator.size();
  }
  core::Form form;
  for (;;) {
    // After a delimiter: "--" ends the body, CRLF starts a part (transport padding allowed).
    if (body.substr(pos, 2) == "--") return form;
    while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\t')) ++pos;
    if (body.substr(pos, 2) != "\r\n") return std::string("a multipart boundary line is malformed");
    pos += 2;
    // Checked once another part has begun, so a form of exactly 64 fields still reaches its
    // closing delimiter and a 65th part is refused.
    if (form.fields.size() >= kMaxFormParts) return std::string("the form has too many fields");
    const std::size_t headers_end = body.find("\r\n\r\n", pos);
    if (headers_end == std::string_view::npos || headers_end - pos > kMaxPartHeaderBytes)
      return std::string("a form part's headers are missing or too long");
    std::string name;
    bool named = false;
    std::string_view headers = body.substr(pos, headers_end - pos);
    while (!headers.empty()) {
      // The view stops before the blank line, so the last header has no CRLF: for "A: b" find
      // gives npos, eol becomes 4, and the second min removes 4 characters instead of 6.
      const std::size_t eol = std::min(headers.find("\r\n"), headers.size());
      const std::string_view line = headers.substr(0, eol);
      headers.remove_prefix(std::min(eol + 2, headers.size()));
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos || colon == 0)
        return std::string("a form part has a malformed header");
      // Other headers, such as Content-Type, need only a colon after at least one character and
      // are otherwise skipped.
      if (base::equals_ignoring_case(base::trim_blanks(line.substr(0, colon)), "Content-Disposition")) {
        const std::string_view value = base::trim_blanks(line.substr(colon + 1));
        if (!base::equals_ignoring_case(base::trim_blanks(value.substr(0, value.find(';'))), "form-data"))
          return std::string("a form part is not form-data");
        if (!parameter(value, "name", name, named) || !named)
          return std::string("a form part has no field name");
      }
    }
    if (!named) return std::string("a form part has no Content-Disposition");
    const std::size_t content_start = headers_end + 4;
    // The CRLF before a boundary belongs to the delimiter: with boundary X, "hi\r\n--X--" holds
    // the content "hi".
    const std::size_t content_end = body.find(separator, content_start);
    if (content_end == std::string_view::npos)
      return std::string("the form ends before its closing boundary");
    // Must come before the name is moved into the form below.
    if (form.find(name)) return std::string("the field \"" + name + "\" is sent twice");
    form.fields.emplace_back(std::move(name),
                             std::string(body.substr(content_start, content_end - content_start)));
    pos = content_end + separator.size();
  }
}

}  // namespace server::api
