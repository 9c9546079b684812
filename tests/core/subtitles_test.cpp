/*
 * Plays a small subtitle file and compares what the text fields show at chosen times, after jumps
 * and after the end. Play builds the displayer with a field per language and one for the second
 * line, and After lets time pass and joins the active fields into one string.
 */
#include "core/core_test.h"
#include "core/subtitles/subtitle_displayer.h"
#include "platform/canvas/text.h"

namespace {

// Mixes what the reader must cope with: a stray line, a line that is no time, both line endings,
// comma and point before the milliseconds, and a block without text.
constexpr char kFile[] =
    "stray\r\n1\r\nnot a time\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n你好\r\n\r\n"
    "2\n00:00:03.000 --> 00:00:04.000\n\n"
    "3\n00:01:00,500 --> 00:01:02,000\nBye";

class Subtitles : public CoreTest {
 protected:
  Ref<SubtitleDisplayer> Play(const std::string& path, EMainLanguage language) {
    AddResource("Film.srt", kFile);
    const auto displayer = Make(R"({"name": "Subtitles", "Canvas": {},
        "SubtitleDisplayer": {"mMainText": ["En", "Tw", "Cn", "Hk"], "mSubText": "Sub"},
        "children": [{"Text": {}, "copies": [{"name": "En"}, {"name": "Tw"}, {"name": "Cn"}, {"name": "Hk"},
                                             {"name": "Sub"}]}]})")
                               ->GetComponent<SubtitleDisplayer>();
    displayer->Init(path, language);
    displayer->Play();
    return displayer;
  }

  /// What the active fields show after a while.
  std::string After(double seconds) {
    Pass(seconds);
    std::string shown;
    // Inactive fields are left out, so "Cn: Sub: " is a gap during playback and an empty string
    // means that it has ended.
    for (const Ref<Text>& text : FindComponents<Text>()) shown += text->Object()->Name() + ":" + text->GetText() + " ";
    return shown;
  }
};

TEST_F(Subtitles, ChineseShowsBothLinesThroughGapsEmptyBlocksAndAJump) {
  const auto displayer = Play("Film", EMainLanguage::SimplifiedChinese);
  EXPECT_EQ(After(0.5), "Cn: Sub: ");
  EXPECT_EQ(After(1), "Cn:你好 Sub:Hello ");
  EXPECT_EQ(After(2), "Cn: Sub: ");
  displayer->SetProgress(60);
  // One second after the jump is 61, inside the block from 60.5 to 62. It has only a first line,
  // which goes to Sub and leaves Cn empty.
  EXPECT_EQ(After(1), "Cn: Sub:Bye ");
  displayer->SetProgress(1);
  EXPECT_EQ(After(0.1), "Cn:你好 Sub:Hello ");
  displayer->SetProgress(61.9);
  // 61.9 + 0.5 passes the last end at 62, so the fields are put away.
  EXPECT_EQ(After(0.5), "");
}

TEST_F(Subtitles, EnglishShowsOneLineAndAMissingFileEndsAtOnce) {
  const auto displayer = Play("Film", EMainLanguage::English);
  EXPECT_EQ(After(1.5), "En:Hello ");
  displayer->Init("Missing", EMainLanguage::English);
  displayer->Play();
  EXPECT_EQ(After(0.1), "");
}

}  // namespace
