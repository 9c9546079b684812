/*
 * Remembers the last position given for each list address, and reads text flags.
 */
#include "core/utils/core_extensions.h"

#include <map>

#include "platform/base/strings.h"

namespace CoreExtensions {
namespace {

std::map<const void*, size_t> indexes;

}  // namespace

size_t NextIndex(const void* list, size_t length) {
  const auto [entry, isNew] = indexes.try_emplace(list, 0);
  // With length 3 the calls give 0, 1, 2, 0; `length` must not be 0 here.
  if (!isNew) entry->second = (entry->second + 1) % length;
  return entry->second;
}

void ClearNextIndexes() { indexes.clear(); }

bool ToBoolean(std::string_view value) { return EqualsIgnoringCase(value, "true"); }

}  // namespace CoreExtensions
