#pragma once

#include <map>
#include <string>
#include <string_view>

/// The query of a link, as it stands: nothing is decoded. Of a repeated key the first counts, and a piece without
/// exactly one "=" is passed over.
class OzzetURLParameters final {
 public:
  explicit OzzetURLParameters(std::string_view url = {});

  /// Whether the link has a "?".
  bool HasParameter() const { return hasParameter; }
  /// Empty when the key is absent.
  std::string GetValue(const std::string& key) const;

 private:
  std::map<std::string, std::string> mSearchParams;
  bool hasParameter = false;
};
