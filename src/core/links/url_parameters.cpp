#include "core/links/url_parameters.h"

#include "platform/base/strings.h"

OzzetURLParameters::OzzetURLParameters(std::string_view url) {
  const size_t mark = url.find('?');
  hasParameter = mark != std::string_view::npos;
  if (!hasParameter) return;
  for (const std::string& piece : Split(url.substr(mark + 1), '&')) {
    const std::vector<std::string> sides = Split(piece, '=');
    if (sides.size() == 2) mSearchParams.try_emplace(sides[0], sides[1]);
  }
}

std::string OzzetURLParameters::GetValue(const std::string& key) const {
  const auto entry = mSearchParams.find(key);
  return entry == mSearchParams.end() ? std::string() : entry->second;
}
