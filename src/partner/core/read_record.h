#pragma once

#include <optional>

#include "core/utils/json_convert.h"
#include "platform/base/log.h"

namespace Ozzet {

/// A record from JSON, or nothing, with a logged error that names `what`. The reader's own message is withheld, since
/// it quotes the text, and the text may hold a token.
template <class Record>
std::optional<Record> ReadRecord(std::string_view text, std::string_view what) {
  try {
    return JsonConvertWrapper::DeserializeObject<Record>(text);
  } catch (const std::exception&) {
    Log::Error("Ozzet: {} cannot be read.", what);
    return std::nullopt;
  }
}

}  // namespace Ozzet
