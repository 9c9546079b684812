#pragma once

#include <string>
#include <vector>

#include "core/subtitles/srt_parser.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Text;
}

enum class EMainLanguage { English, TraditionalChinese, SimplifiedChinese, HongKong };

/// Plays the subtitles of one video on a clock of its own, in seconds. A block holds an English line and then a Chinese
/// one. For the two Chinese languages the second is the main line, with the first beside it.
class SubtitleDisplayer final : public Component {
 public:
  static void Describe(Schema<SubtitleDisplayer>& schema);

  /// Reads the resource and stands ready at the beginning. With an empty path nothing can be played.
  void Init(const std::string& path, EMainLanguage mainLanguage);
  void Play() { mIsPlay = mIsInit; }
  void Stop() { mIsPlay = false; }
  void SetProgress(double time);
  void Show(double time, bool isVideoPlay);
  void Hide();
  /// Stops and hides everything, as happens by itself after the last block.
  void Done();

 private:
  void FixedUpdate() override;
  Text& MainText() const { return *mMainText.at(static_cast<size_t>(mMainLanguage)); }
  bool HasTwoLines() const;
  void Display(const SubtitleBlock& block);

  std::vector<Ref<Text>> mMainText;  // one for each `EMainLanguage`
  Ref<Text> mSubText;

  EMainLanguage mMainLanguage = EMainLanguage::English;
  bool mIsInit = false;
  bool mIsPlay = false;
  SRTParser mNowParser;
  double mNowTime = 0;
  const SubtitleBlock* mCurrentSubtitle = nullptr;  // lies in `mNowParser`
};
