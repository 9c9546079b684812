#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace Engine {

/// The fields of a form or a query, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

namespace Url {

/// Percent-encodes all but letters, digits and "-._~", for one segment of a path or one value of a query.
std::string Escape(std::string_view text);
/// Decodes "%XX". Anything else, a plus sign too, stays as it is.
std::string Unescape(std::string_view text);

/// In lower case and without the colon; empty when the text does not start with one.
std::string Scheme(std::string_view address);

/// The "file://" address of an absolute path.
std::string OfFile(const std::filesystem::path& path);

/// "a=1&b=2", escaped.
std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view text);

}  // namespace Url

}  // namespace Engine
