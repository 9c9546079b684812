/*
 * Each lookup of a present key records it, so RefuseOthers must come after the last lookup, or it
 * throws for keys still to be read.
 */
#include "build/fields.h"

namespace AssetCompiler {

const Json& Fields::Required(std::string_view key) {
  asked.insert(key);
  if (!object.Has(key)) Refuse("\"{}\" is missing", key);
  return object[key];
}

Json Fields::Optional(std::string_view key, Json fallback) { return object.Has(key) ? Required(key) : fallback; }

void Fields::RefuseOthers() const {
  for (const auto& [key, value] : object.AsObject()) {
    if (!asked.contains(key)) Refuse("unknown key \"{}\"", key);
  }
}

}  // namespace AssetCompiler
