#pragma once

#include <string>
#include <string_view>

#include "sound/sound.h"

namespace AssetCompiler {

/// Synthesises a sentence in "en-US", "zh-CN" or "zh-TW", in mono at the synthesiser's own rate.
Sound Speak(std::string_view language, const std::string& text);

}  // namespace AssetCompiler
