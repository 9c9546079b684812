/*
 * Plays the tutorial from its first step to its last by doing what the mask on the screen asks
 * for. FollowUntil waits for a step and calls FollowTheMask as long as it has not come. The tests
 * add what can go wrong on the way: random input, a second finger, and a question that opens
 * between two masks.
 */
#include "core/tutorial/tutorial.h"

#include <numeric>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/graphics/screen.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "ui/dialogs/modal_view.h"
#include "ui/widgets/tutorial_mask.h"

namespace {

constexpr int kFinished = 19;

class FirstRunTest : public AppTest {
 protected:
  static int Step() { return static_cast<int>(Ozzet::Tutorial::Tutorial::Get()->GetTutorialState()); }

  /// Does what the mask on the screen asks for, knowing no more than a child who sees it.
  void FollowTheMask() {
    // A question lies above any mask, so it is answered first.
    if (FindComponent<Vantel::UI::Dialogs::ModalView>() && FindObject("No")) return Play("tap No");
    const auto masks = FindComponents<TutorialMask>();
    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_LE(masks.size(), 1u) << "at step " << Step();
    // Between two steps there may be no mask, and the caller simply tries again.
    if (masks.empty()) return;

    const Ref<SceneObject> hole = masks.front()->Object()->FindChild("Hole");
    const Vec2 middle = hole->GetRectTransform()->WorldRect().Center();
    const Vec2 fingertip = hole->FindChild("Hand")->GetTransform()->Position();
    const Vec2 screen = Screen::Size();
    // Most masks want a press in the middle of the hole, which is a drag that ends where it
    // starts. The steps named here need a real drag or the place of the drawn hand.
    switch (Step()) {
      case 7:
        return Drag(middle - Vec2(0, screen.y / 3), middle + Vec2(0, screen.y / 3));
      case 13:
        return Drag(fingertip, fingertip, 3);
      case 15:
        return Drag(middle, {middle.x, screen.y / 5});
      default:
        return Drag(middle, middle, 3);
    }
  }

  void FollowUntil(int step) {
    // The comparison is >=, as one action may lead past the step that is waited for.
    for (int tries = 0; !PassUntil([&] { return Step() >= step; }, 0.3); ++tries) {
      ASSERT_LT(tries, 150) << "Stuck at step " << Step();
      ASSERT_NO_FATAL_FAILURE(FollowTheMask());
    }
  }
};

TEST_F(FirstRunTest, EveryLineIsSpokenOnceAndInOrder) {
  Start("SCN_MainMenu");
  Pass(1);
  ASSERT_NO_FATAL_FAILURE(FollowUntil(kFinished));
  Pass(1);

  // The expected list is 1 to 19, so a line that is missing, repeated or out of order makes the
  // two differ.
  std::vector<int> spoken, expected(kFinished);
  std::iota(expected.begin(), expected.end(), 1);
  for (const std::string& clip : Engine::Audio::StartedClips()) {
    if (ToLower(clip).find("tutorialstate_") != clip.npos)
      spoken.push_back(std::stoi(clip.substr(clip.rfind('_') + 1)));
  }
  EXPECT_EQ(spoken, expected);
}

class RestlessChildTest : public FirstRunTest, public testing::WithParamInterface<int> {};

TEST_P(RestlessChildTest, CannotLoseTheWayBySmackingTheScreen) {
  Start("SCN_MainMenu");
  Random() = RandomSource(GetParam());
  // Random input may itself advance the tutorial. FollowUntil then returns at once, and the
  // counter catches up.
  for (int step = 1; Step() < 17; ++step) {
    Play("monkey 150");
    ASSERT_NO_FATAL_FAILURE(FollowUntil(step + 1));
  }
  FollowUntil(kFinished);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessChildTest, testing::Range(0, 3));

TEST_F(FirstRunTest, ASecondFingerCannotCloseTheBookUnderTheFirstSticker) {
  Play("pref Ozzet.Tutorial.State 13\n start SCN_Carnival");
  ASSERT_NO_FATAL_FAILURE(FollowUntil(15));
  Play(R"(press 126,820
          move 126,600
          move 500,200
          press 1828,1010 finger 1
          lift finger 1
          wait 1
          lift
          expect object Step16
          expect touchable CloseBook)");
}

TEST_F(FirstRunTest, AQuestionAskedBetweenTwoMasksStaysOnTop) {
  Start("SCN_MainMenu");
  ASSERT_NO_FATAL_FAILURE(FollowUntil(6));
  // Back is tapped after one mask has gone and before the next has come. Yes can be reached only
  // if the later mask stays below the question.
  Play(R"(tap Step6/Target
          expect no object Step6
          tap Back
          expect object Step7
          tap Yes)");
  FollowUntil(8);
}

}  // namespace
