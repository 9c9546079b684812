#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What is shown from one time to another, in seconds.
struct SubtitleBlock {
  /// What is shown between blocks.
  static const SubtitleBlock& Blank();

  double Length() const { return To - From; }

  int Index = 0;  // 0 is a blank block, which has no text
  double From = 0;
  double To = 0;
  std::string Text;  // each line is followed by "\n"
};

/// The blocks of a SubRip file, and the one that is in play. Lines that do not fit are passed over.
class SRTParser final {
 public:
  SRTParser() = default;
  /// Without such a resource there are no blocks.
  explicit SRTParser(std::string_view textAssetResourcePath);

  /// Replaces the blocks. An empty text is logged, and changes nothing.
  void Load(std::string_view text);
  bool IsInit() const { return mIsInit; }

  /// Goes to the block that is in play at a time, after a jump.
  void SearchNowIndex(double time);
  /// The block for a time, moving on by one block at most; `Blank` before it begins, and null after the last. The
  /// pointer holds until the next `Load`.
  const SubtitleBlock* GetForTime(double time);

 private:
  std::vector<SubtitleBlock> mSubtitles;
  size_t mIndex = 0;
  bool mIsInit = false;
};
