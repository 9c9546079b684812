/*
 * Percent-encodes and decodes text through libcurl, and builds file addresses and form bodies on
 * top of that. Nothing is kept between calls. What curl allocates goes straight into a holder that
 * gives it back through curl_free, even when copying it into a string throws.
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/base/strings.h"

inline namespace Engine {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

std::string Url::Escape(std::string_view text) {
  // Curl takes a length of 0 as a request to measure the text with strlen, and a view need not end
  // in a null.
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::string Url::Unescape(std::string_view text) {
  if (text.empty()) return {};
  int size = 0;
  const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
  if (!plain) throw std::bad_alloc();
  // A decoded "%00" is a null byte within the text, so the size must come from curl.
  return {plain.get(), static_cast<size_t>(size)};
}

std::string Url::Scheme(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == 0 || colon == std::string_view::npos) return {};
  const std::string scheme = ToLower(address.substr(0, colon));
  const bool startsWithLetter = scheme[0] >= 'a' && scheme[0] <= 'z';
  const bool isWellFormed = scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
  return startsWithLetter && isWellFormed ? scheme : std::string();
}

std::string Url::OfFile(const std::filesystem::path& path) {
  return "file://" + ReplaceAll(Escape(path.string()), "%2F", "/");
}

std::string Url::EncodeForm(const Form& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(Escape(name) + "=" + Escape(value));
  return Join(fields, "&");
}

Form Url::DecodeForm(std::string_view text) {
  Form form;
  // Pluses become spaces before anything is unescaped, so that "%2B" still decodes to a plus.
  for (const std::string& field : Split(ReplaceAll(text, "+", " "), '&')) {
    if (field.empty()) continue;
    // Both bounds are clamped for a field without an equals sign: "a" gives 1 here and min(2, 1)
    // below, hence the name "a" and an empty value.
    const size_t equals = std::min(field.find('='), field.size());
    form.emplace_back(Unescape(field.substr(0, equals)), Unescape(field.substr(std::min(equals + 1, field.size()))));
  }
  return form;
}

}  // namespace Engine
