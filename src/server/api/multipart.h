// Decoding multipart/form-data bodies (RFC 7578): the boundary from the Content-Type header,
// then one text part per field, named by its Content-Disposition. Strict and bounded: any
// deviation is an error message, never a partial form.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "server/core/context.h"

namespace server::api {

inline constexpr std::size_t kMaxFormParts = 64;
inline constexpr std::size_t kMaxPartHeaderBytes = 1024;

// The boundary parameter of a "multipart/form-data; boundary=..." header, or "" when the
// header is not such a type or has no usable boundary.
std::string form_boundary(std::string_view content_type);

// The fields of `body`, or the reason it is malformed.
std::variant<core::Form, std::string> decode_form(std::string_view content_type, std::string_view body);

}  // namespace server::api
