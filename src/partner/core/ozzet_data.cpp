#include "partner/core/ozzet_data.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/settings.h"

namespace Ozzet {

OzzetSDKConst OzzetSDKConst::FromSettings() {
  return {.GameKey = Settings::Get("Ozzet.GameKey"),
          .GameId = Settings::Get("Ozzet.GameId"),
          .IsRelease = EqualsIgnoringCase(Settings::Get("Ozzet.IsRelease"), "true")};
}

void OzzetDebugger::Debugger(const std::string& text) {
  if (!OzzetData::IsRelease) Log::Warning("{}", text);
}

}  // namespace Ozzet
