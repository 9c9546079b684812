#include "core/subtitles/srt_parser.h"

#include <cmath>

#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/runtime/application.h"

namespace {

constexpr std::string_view kArrow = "-->";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// "00:01:02,500" or "00:01:02.500", in seconds.
std::optional<double> ParseTime(std::string_view text) {
  const std::vector<std::string> fields = Split(ReplaceAll(text, ",", "."), ':');
  if (fields.size() != 3) return std::nullopt;
  const auto hours = ParseNumber<unsigned>(fields[0]);
  const auto minutes = ParseNumber<unsigned>(fields[1]);
  const auto seconds = ParseNumber<double>(fields[2]);
  if (!hours || !minutes || !seconds || !std::isfinite(*seconds)) return std::nullopt;
  return (*hours * 60.0 + *minutes) * 60 + *seconds;
}

bool ReadTimes(std::string_view line, SubtitleBlock& block) {
  const size_t arrow = line.find(kArrow);
  if (arrow == std::string_view::npos) return false;
  const std::optional<double> from = ParseTime(line.substr(0, arrow));
  const std::optional<double> to = ParseTime(line.substr(arrow + kArrow.size()));
  if (!from || !to) return false;
  block.From = *from;
  block.To = *to;
  return true;
}

}  // namespace

const SubtitleBlock& SubtitleBlock::Blank() {
  static const SubtitleBlock blank;
  return blank;
}

SRTParser::SRTParser(std::string_view textAssetResourcePath) {
  Log::Info("datapath:{}, textAssetResourcePath:{}", Application::ProgramFolder().string(), textAssetResourcePath);
  const Shared<TextAsset> file = Resources().Load<TextAsset>(textAssetResourcePath);
  if (!file) return;
  Log::Info("SRTParser:\n{}", file->text);
  Load(file->text);
}

void SRTParser::Load(std::string_view text) {
  if (text.empty()) return Log::Error("Subtitle file is null");
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  mSubtitles.clear();
  mIndex = 0;

  enum class Expect { Index, Times, Text } expected = Expect::Index;
  SubtitleBlock block;
  const std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
  for (const std::string& line : lines) {
    if (expected == Expect::Index) {
      const std::optional<int> number = ParseNumber<int>(line);
      if (!number) continue;
      block = {.Index = *number};
      expected = Expect::Times;
    } else if (expected == Expect::Times) {
      if (ReadTimes(line, block)) expected = Expect::Text;
    } else {
      if (!line.empty() && block.Index != 0) block.Text += line + "\n";
      if (!line.empty() && &line != &lines.back()) continue;
      mSubtitles.push_back(block);
      expected = Expect::Index;
    }
  }
  mIsInit = true;
}

void SRTParser::SearchNowIndex(double time) {
  for (mIndex = 0; mIndex + 1 < mSubtitles.size(); ++mIndex) {
    const SubtitleBlock& block = mSubtitles[mIndex];
    if (time < block.From || time <= block.To || time < mSubtitles[mIndex + 1].From) return;
  }
}

const SubtitleBlock* SRTParser::GetForTime(double time) {
  if (mIndex < mSubtitles.size() && time >= mSubtitles[mIndex].To) ++mIndex;
  if (mIndex >= mSubtitles.size()) return nullptr;
  return time < mSubtitles[mIndex].From ? &SubtitleBlock::Blank() : &mSubtitles[mIndex];
}
