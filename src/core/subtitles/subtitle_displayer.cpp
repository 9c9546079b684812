#include "core/subtitles/subtitle_displayer.h"

#include "platform/base/strings.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

void SubtitleDisplayer::Describe(Schema<SubtitleDisplayer>& schema) {
  schema.Field("mMainText", &SubtitleDisplayer::mMainText);
  schema.Field("mSubText", &SubtitleDisplayer::mSubText);
}

void SubtitleDisplayer::Init(const std::string& path, EMainLanguage mainLanguage) {
  mIsInit = !path.empty();
  if (!mIsInit) return;
  Object()->SetActive(true);
  mMainLanguage = mainLanguage;
  mIsPlay = false;
  mNowParser = SRTParser(path);
  mNowTime = 0;
  mCurrentSubtitle = nullptr;

  Display(SubtitleBlock::Blank());
  for (const Ref<Text>& text : mMainText) text->Object()->SetActive(false);
  MainText().Object()->SetActive(true);
  mSubText->Object()->SetActive(HasTwoLines());
}

void SubtitleDisplayer::SetProgress(double time) {
  if (!mIsInit) return;
  mNowTime = time;
  mNowParser.SearchNowIndex(time);
}

void SubtitleDisplayer::Show(double time, bool isVideoPlay) {
  SetProgress(time);
  MainText().Object()->SetActive(true);
  if (isVideoPlay) Play();
}

void SubtitleDisplayer::Hide() {
  MainText().Object()->SetActive(false);
  Stop();
}

void SubtitleDisplayer::Done() {
  Hide();
  mNowTime = 0;
  Display(SubtitleBlock::Blank());
  mSubText->Object()->SetActive(false);
  Object()->SetActive(false);
}

void SubtitleDisplayer::FixedUpdate() {
  if (!mIsPlay) return;
  mNowTime += Time::Delta();
  const SubtitleBlock* block = mNowParser.GetForTime(mNowTime);
  if (!block) return Done();
  if (std::exchange(mCurrentSubtitle, block) != block) Display(*block);
}

bool SubtitleDisplayer::HasTwoLines() const {
  return mMainLanguage == EMainLanguage::TraditionalChinese || mMainLanguage == EMainLanguage::SimplifiedChinese;
}

void SubtitleDisplayer::Display(const SubtitleBlock& block) {
  std::vector<std::string> lines = Split(block.Text, '\n');
  lines.resize(2);
  MainText().SetText(lines[HasTwoLines() ? 1 : 0]);
  mSubText->SetText(lines[0]);
}
