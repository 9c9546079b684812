/*
 * Searches a vector from the front, so a lookup takes time in proportion to the number of entries,
 * and insertion order is kept.
 */
#include "core/configuration/data_store.h"

#include <algorithm>

namespace Quorrin::Collections {

std::optional<std::string> DataStore::TryGetValue(std::string_view key) const {
  const auto entry = std::ranges::find(meta, key, &DataItems::value_type::first);
  return entry == meta.end() ? std::nullopt : std::optional(entry->second);
}

// Replacing a value keeps its place: setting a, b, then a again leaves the order a, b.
void DataStore::SetItem(std::string_view key, std::string value) {
  const auto entry = std::ranges::find(meta, key, &DataItems::value_type::first);
  if (entry == meta.end()) {
    meta.emplace_back(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

}  // namespace Quorrin::Collections
