/*
 * Turns a language code into a voice folder, looking the current code up again on every
 * `base_path()` call.
 */
#include "core/audio/audio_vo.h"

#include "platform/storage/localisation.h"

namespace SystemVo::AudioVO {

// The match is exact: "zh" or "zh-tw" falls through to "Audio/VO/", like every other code.
std::string FolderOf(std::string_view languageCode) {
  if (languageCode == "zh-TW") return "Audio/Vo_tw/";
  return languageCode == "zh-CN" ? "Audio/Vo_cn/" : "Audio/VO/";
}

std::string base_path() { return FolderOf(Localisation::CurrentCode()); }

}  // namespace SystemVo::AudioVO
