/*
 * Exercises the music room's sequencer on its own, then its page texts, then a whole room built
 * from a JSON description. What they share is a SequenceGrid: sixteen steps of four instrument
 * slots, where 0 is a rest and 1 to 5 a pitch. In the room tests MakeRoom must run first, because
 * it fills room and controller; edits then go in through the controller or its ledger, and the
 * outcome is read back from the controller's sequencer. Preferences carry stored pages from one
 * room to the next inside a test.
 */
#include <fmt/format.h>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/preferences.h"
#include "worlds/lunavale/musicroom/audio_sources.h"
#include "worlds/lunavale/musicroom/music_controller.h"
#include "worlds/lunavale/musicroom/music_props.h"
#include "worlds/lunavale/musicroom/music_sequencer.h"
#include "worlds/lunavale/musicroom/music_sheet.h"

namespace Vantel::Playset::Lunavale::MusicRoom {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A rest is stored as 0, so the cells other than 0 are the notes: a step of {0, 4, 1, 0} adds two.
int NoteCount(const SequenceGrid& grid) {
  int count = 0;
  for (const auto& step : grid)
    for (const int value : step) count += value != 0;
  return count;
}

/// No (step, pitch) cell holds two notes.
bool OneNoteACell(const SequenceGrid& grid) {
  // Pitches are compared across the slots of one step. The search begins at 1 so that rests may
  // repeat: {0, 0, 1, 4} passes, while {3, 0, 3, 0} fails on pitch 3.
  for (const auto& step : grid)
    for (int value = 1; value <= kRows; ++value)
      if (std::ranges::count(step, value) > 1) return false;
  return true;
}

TEST(MusicSequencerTest, PentatonicKeysWrapRoundTheOctave) {
  EXPECT_THAT(MusicSequencer::PentatonicScale(1), ElementsAre(1, 3, 5, 8, 10));
  // Semitones run from 1 to 12, and the scale takes the offsets 0, 2, 4, 7 and 9 from its key.
  // From 10 that gives 10, 12, 14, 17 and 19; values above 12 drop by 12, and sorting leaves 2, 5,
  // 7, 10, 12.
  EXPECT_THAT(MusicSequencer::PentatonicScale(10), ElementsAre(2, 5, 7, 10, 12));
  EXPECT_THAT(MusicSequencer::PentatonicScale(12), ElementsAre(2, 4, 7, 9, 12));
  MusicSequencer sequencer;
  EXPECT_THAT(sequencer.currentScale, ElementsAre(1, 3, 5, 8, 10));
  // Counting from c as 1, a is semitone 10, so the second tone of the sorted scale moves from 3 to
  // 5.
  sequencer.ChangeKey("a");
  EXPECT_EQ(sequencer.currentScale[1], 5);
}

TEST(MusicSequencerTest, ACellHoldsOneInstrumentAndAnInstrumentOneNoteAStep) {
  MusicSequencer sequencer;
  std::vector<std::pair<int, int>> announced;
  // The delegate needs a target object as well as a method, hence a local struct. It writes
  // through a pointer into a vector declared before it, which therefore outlives it.
  struct Listener : Tracked {
    explicit Listener(std::vector<std::pair<int, int>>* into) : into(into) {}
    std::vector<std::pair<int, int>>* into;
    void Heard(int step, int slot) { into->emplace_back(step, slot); }
  } listener(&announced);
  sequencer.SequenceUpdated().AddListener(Delegate<int, int>{&listener, &Listener::Heard});

  sequencer.SetSequencePos(5, 3, 0);
  // Another instrument on the same pitch takes the cell.
  EXPECT_THAT(sequencer.SetSequencePos(5, 3, 2), ElementsAre(SequenceChange{5, 0, 2}, SequenceChange{5, 3, 0}));
  // The changes returned above hold what stood there before the call, as step, pitch, slot: slot 2
  // had a rest and slot 0 had 3. Now the pitch has passed from one to the other.
  EXPECT_EQ(sequencer.instruments[0].sequence[5], 0);
  EXPECT_EQ(sequencer.instruments[2].sequence[5], 3);
  // A second note of the same instrument at that step replaces its first.
  sequencer.SetSequencePos(5, 1, 2);
  EXPECT_EQ(sequencer.AllSequences()[5], (std::array{0, 0, 1, 0}));
  // Three calls give three announcements, each naming the slot that was written. Slot 0 losing its
  // note in the second call gets no announcement of its own, so a listener has to look at the
  // other slots of the step too.
  EXPECT_THAT(announced, ElementsAre(std::pair{5, 0}, std::pair{5, 2}, std::pair{5, 2}));
  // A rest leaves the other instruments' notes alone.
  sequencer.SetSequencePos(5, 4, 1);
  sequencer.SetSequencePos(5, 0, 3);
  EXPECT_EQ(sequencer.AllSequences()[5], (std::array{0, 4, 1, 0}));
}

TEST(MusicSequencerTest, TheStepCounterRunsOnePastTheLastStep) {
  MusicSequencer sequencer;
  std::vector<int> steps;
  // The first call gives 1, the sixteenth 16 and the seventeenth 0. The counter thus has seventeen
  // values for sixteen steps, and 16 is no index into a grid.
  for (int i = 0; i < 18; ++i) steps.push_back(sequencer.StepNext());
  EXPECT_EQ(steps[15], 16);
  EXPECT_EQ(steps[16], 0);
}

TEST(MusicSequencerTest, AScrambleMovesNotesWithoutStackingOrAddingAny) {
  // No step of this page repeats a pitch, so two equal notes in a step afterwards must come from
  // the scramble.
  const SequenceGrid page0 = *SequenceFromJson(
      "[[0,1,2,0],[0,0,1,4],[2,0,3,0],[0,5,0,0],[3,1,0,0],[0,0,2,5],[0,0,3,0],[1,0,4,0],[4,5,1,0],[2,0,0,0],[1,0,0,4],"
      "[4,2,0,0],[0,0,1,5],[0,1,2,3],[5,2,3,0],[0,1,4,0]]");
  for (const std::uint64_t seed : {1, 2, 3, 40, 77}) {
    // The generator is global, so it is reseeded for each round; that makes a failure repeatable
    // from the seed printed with it.
    Engine::Random() = RandomSource(seed);
    MusicSequencer sequencer;
    sequencer.LoadSequence(page0);
    std::array<int, kSlots> before{};
    // Notes are the steps that are not rests. Slot 0 of this page has 8 zeros in 16 steps, which
    // leaves 8 notes.
    for (int slot = 0; slot < kSlots; ++slot)
      before[slot] = kSteps - static_cast<int>(std::ranges::count(sequencer.instruments[slot].sequence, 0));
    sequencer.RandomizeNotes();
    const SequenceGrid after = sequencer.AllSequences();
    EXPECT_TRUE(OneNoteACell(after)) << seed;
    EXPECT_NE(after, page0) << seed;
    for (int slot = 0; slot < kSlots; ++slot) {
      const int now = kSteps - static_cast<int>(std::ranges::count(sequencer.instruments[slot].sequence, 0));
      // The bound is not an equality: a slot may come out with fewer notes than it had, but not
      // with more, and not with none.
      EXPECT_LE(now, before[slot]) << seed;
      EXPECT_GT(now, 0) << seed;
    }
  }
}

TEST(MusicSequencerTest, ARandomSequenceNeverSharesAPitchWithAnotherInstrument) {
  Engine::Random() = RandomSource(9);
  MusicSequencer sequencer;
  // With one type in the four slots, keeping the pitches apart cannot rest on the instruments
  // being different.
  for (Instrument& instrument : sequencer.instruments) instrument.type = InstrumentType::piano;
  sequencer.RandomizeAllSequences();
  EXPECT_TRUE(OneNoteACell(sequencer.AllSequences()));
  // An empty grid would pass the check above, so a good part of the 64 cells has to be filled as
  // well.
  EXPECT_GT(NoteCount(sequencer.AllSequences()), 20);
}

TEST(MusicSheetTest, PagesAreKeptAsCompactJsonAndAStrangeTextIsRefused) {
  SequenceGrid grid{};
  grid[0] = {0, 1, 2, 0};
  grid[15] = {5, 0, 0, 3};
  const std::string text = SequenceToJson(grid);
  EXPECT_EQ(text.substr(0, 20), "[[0,1,2,0],[0,0,0,0]");
  EXPECT_EQ(text.substr(text.size() - 10), "[5,0,0,3]]");
  // Reading the text back has to give the same grid, so the outer list is the steps in order and
  // the inner one the slots.
  EXPECT_EQ(SequenceFromJson(text), grid);
  // The last text has the right shape, sixteen steps of four, but its 9 lies above the highest
  // pitch, 5. A reader that checked the shape alone would let it through.
  for (const std::string bad : {"", "[]", "{\"a\":1}", "[[0,0,0,0]]", R"([[0,0,0,9],[0,0,0,0],[0,0,0,0],[0,0,0,0],
        [0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],
        [0,0,0,0]])"})
    EXPECT_FALSE(SequenceFromJson(bad)) << bad;
}

/// The room without its art: the controller with two pages, its sources, a sheet 1600 by 500 pixels in the middle of
/// the screen, and an instrument in the room.
class MusicRoomTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  // Kept apart from SetUp so that a test can build the room a second time and see what the first
  // one stored. Both pages name four instruments, one for each slot, and ledgerArea is the path of
  // the sheet below the room.
  void MakeRoom() {
    room = Make(R"({ "name": "MusicRoom", "MusicRoom.MusicController": { "BPM": 60, "ledgerArea": "Screen/Sheet",
        "musicMenu": { "pages": [
          { "pageNumber": 0, "instruments": ["violin", "piano", "clarinet", "marimba"],
            "instrumentColors": ["#ff0000", "#00ff00", "#0000ff", "#ffff00"] },
          { "pageNumber": 1, "instruments": ["harp", "guitar", "sax", "drum"],
            "instrumentColors": ["#ff00ff", "#00ffff", "#808080", "#ffffff"] } ] } },
      "children": [
        { "name": "Sources", "AudioSourceManager": {} },
        { "name": "Instruments", "TappableInstrumentController": {} },
        { "name": "Harp", "BoxCollider": { "size": 1 }, "TappableInstrument": { "type": "harp" } },
        { "name": "Screen", "Canvas": {}, "children": [
          { "name": "Sheet", "size": [1600, 500] } ] } ] })");
    controller = room->GetComponent<MusicController>();
    Frames(3);
  }

  /// The screen point of a cell's middle, or of a point a little outside the sheet.
  Vec2 CellPoint(float step, float row) const {
    // A cell of the 1600 by 500 sheet is 100 by 100 pixels, so step 3 and row 4 give 350 and 450
    // from the corner. Rows count from 0 here and pitches from 1: row 2 is pitch 3. Fractions
    // reach past the edge, as step -0.51 lands one pixel outside.
    const Rect area = room->FindChild("Screen/Sheet")->GetRectTransform()->WorldRect();
    return {area.x + area.width / kSteps * (step + 0.5f), area.y + area.height / kRows * (row + 0.5f)};
  }

  Ref<SceneObject> room;
  Ref<MusicController> controller;
};

TEST_F(MusicRoomTest, OpensOnItsFirstPageWithTheBuiltInTuneAndPlaysAtOnce) {
  MakeRoom();
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_EQ(controller->CurrentPage(), 0);
  EXPECT_EQ(controller->Sequencer().AllSequences()[1], (std::array{0, 0, 1, 4}));
  EXPECT_EQ(controller->instruments()[3].type, InstrumentType::marimba);
  // At 60 beats a minute a beat lasts one second and holds four steps, so sixteen steps take four
  // seconds.
  EXPECT_DOUBLE_EQ(controller->StepLength(), 0.25);
  EXPECT_DOUBLE_EQ(controller->SongLength(), 4);
}

TEST_F(MusicRoomTest, BeatsComeOneAFrameInOrderAndTheSixteenthOnlyAsThePassEnds) {
  MakeRoom();
  std::vector<int> beats;
  controller->BeatHit().AddListener(Delegate<int>{this, [&beats](int step) { beats.push_back(step); }});
  // Stopping and starting again puts the pass back to step 0, so the recorded beats begin there
  // and not wherever the running tune had got to.
  controller->StopPlaying();
  controller->StartPlaying();
  // Half a second more than the four of a pass, so that the return to 0 is recorded as well.
  Pass(4.5);
  std::vector<int> expected{0};
  for (int step = 1; step <= kSteps; ++step) expected.push_back(step);
  expected.push_back(0);
  // This has to be an ASSERT: with fewer beats the slice below would run past the end of the
  // vector.
  ASSERT_GE(beats.size(), expected.size());
  EXPECT_THAT(std::vector(beats.begin(), beats.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              ElementsAreArray(expected));
  EXPECT_EQ(std::ranges::count(beats, 16), 1);
}

TEST_F(MusicRoomTest, ThePressesOnTheSheetDrawEraseAndClearOnlyInsideIt) {
  MakeRoom();
  MusicLedgerController& ledger = controller->Ledger();
  controller->StopPlaying();
  // The room opens with its built-in tune, so marks and notes are both emptied to make the counts
  // below start from zero.
  ledger.ClearThumbprints();
  controller->Sequencer().ClearAllSequences();
  // Brushes count from 1 and slots from 0: brush 2 writes into slot 1.
  ledger.currentBrush = 2;

  ledger.OnLedgerPressed(CellPoint(3, 4));
  ledger.OnLedgerPressed(CellPoint(3, 2));  // the same instrument again at that step: the note moves
  EXPECT_EQ(controller->Sequencer().AllSequences()[3], (std::array{0, 3, 0, 0}));
  EXPECT_EQ(ledger.thumbprints.size(), 1u);

  ledger.currentBrush = 1;
  ledger.OnLedgerPressed(CellPoint(3, 2));  // another instrument's note is erased by any drawing brush
  EXPECT_EQ(controller->Sequencer().AllSequences()[3], (std::array{0, 0, 0, 0}));
  // The press before this one only emptied the cell. It takes a second press to put the new
  // brush's note there.
  ledger.OnLedgerPressed(CellPoint(3, 2));
  EXPECT_EQ(controller->Sequencer().AllSequences()[3], (std::array{3, 0, 0, 0}));

  // One pixel beyond the left, right, lower and upper bounds of the sheet, tried with a drawing
  // brush, the eraser 5 and brush 6.
  for (const Vec2& outside : {CellPoint(-0.51f, 2), CellPoint(15.51f, 2), CellPoint(7, -0.51f), CellPoint(7, 4.51f)}) {
    for (const int brush : {1, 5, 6}) {
      ledger.currentBrush = brush;
      ledger.OnLedgerPressed(outside);
    }
  }
  // The one note is still that at step 3: a press taken in from outside could have added to it or
  // removed it.
  EXPECT_EQ(NoteCount(controller->Sequencer().AllSequences()), 1);

  ledger.currentBrush = 5;
  ledger.OnLedgerPressed(CellPoint(9, 0));  // nothing there
  EXPECT_EQ(NoteCount(controller->Sequencer().AllSequences()), 1);
  ledger.OnLedgerPressed(CellPoint(3, 2));
  EXPECT_EQ(NoteCount(controller->Sequencer().AllSequences()), 0);
  EXPECT_TRUE(ledger.thumbprints.empty());
}

TEST_F(MusicRoomTest, PagesKeepTheirNotesAndTheLastPageOutlivesTheRoom) {
  MakeRoom();
  // The arguments are step, pitch, slot, and then a flag: this note is read back below as [0][3]
  // being 5.
  controller->EditSequence(0, 5, 3, false);
  controller->NextPage();
  EXPECT_EQ(controller->CurrentPage(), 1);
  EXPECT_EQ(NoteCount(controller->Sequencer().AllSequences()), 0);
  EXPECT_EQ(controller->instruments()[0].type, InstrumentType::harp);
  EXPECT_TRUE(controller->IsPlaying());
  controller->EditSequence(7, 2, 1, false);

  const std::string firstPage = Preferences::GetString(MusicController::PageKey(0));
  // A page is stored when it is left. The refused turn does not count as leaving, so page 1 still
  // has no key although it has been edited.
  controller->NextPage();  // there is no third page
  EXPECT_EQ(controller->CurrentPage(), 1);
  EXPECT_FALSE(Preferences::HasKey(MusicController::PageKey(1)));

  // Page 1 had no stored text until now, so its note reaches the second room through what is
  // written as the first is torn down.
  Destroy(room);
  Frames(1);
  EXPECT_EQ(Preferences::GetInt(MusicController::LastPageKey), 1);
  MakeRoom();
  EXPECT_EQ(controller->CurrentPage(), 1);
  EXPECT_EQ(controller->Sequencer().AllSequences()[7], (std::array{0, 2, 0, 0}));
  controller->PreviousPage();
  EXPECT_EQ(controller->Sequencer().AllSequences()[0][3], 5);
  EXPECT_EQ(Preferences::GetString(MusicController::PageKey(0)), firstPage);
}

TEST_F(MusicRoomTest, TheFourthMagicPressAndAPageChangeBothBringTheNotesBack) {
  MakeRoom();
  const SequenceGrid written = controller->Sequencer().AllSequences();
  // SetMagicMode returns the number of the press. Presses 1 to 3 scramble, and the fourth returns
  // 0 and puts the written notes back.
  for (int press = 1; press <= 3; ++press) {
    EXPECT_EQ(controller->SetMagicMode(false), press);
    EXPECT_TRUE(controller->MagicMode());
    EXPECT_TRUE(OneNoteACell(controller->Sequencer().AllSequences()));
  }
  EXPECT_NE(controller->Sequencer().AllSequences(), written);
  EXPECT_EQ(controller->SetMagicMode(false), 0);
  EXPECT_FALSE(controller->MagicMode());
  EXPECT_EQ(controller->Sequencer().AllSequences(), written);
  // The marks on the sheet must follow the restored notes, one for each.
  EXPECT_EQ(controller->Ledger().thumbprints.size(), static_cast<size_t>(NoteCount(written)));

  // Magic is still on when the page is turned, so what gets stored has to be the written notes and
  // not the scrambled ones.
  for (int press = 1; press <= 3; ++press) controller->SetMagicMode(false);
  controller->NextPage();
  controller->PreviousPage();
  EXPECT_EQ(controller->Sequencer().AllSequences(), written);
}

TEST_F(MusicRoomTest, AnInstrumentInTheRoomSoundsOnceASecondEvenWhenItsTimerStopsAtExactlyOne) {
  MakeRoom();
  const Ref<TappableInstrument> harp = room->FindChild("Harp")->GetComponent<TappableInstrument>();
  // The timer stops at exactly 1, so the tap must accept a value equal to 1; a strict comparison
  // would keep the instrument silent for good.
  harp->timer = 1;  // where the timer stops growing
  harp->OnTapped();
  EXPECT_EQ(harp->timer, 0);
  Pass(0.5);
  harp->OnTapped();
  EXPECT_GT(harp->timer, 0.4f);  // too soon: ignored
  Pass(1);
  harp->OnTapped();
  EXPECT_EQ(harp->timer, 0);
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale::MusicRoom
