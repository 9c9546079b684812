/*
 * Plays with the sticker book in an open garden: pulling stickers out, tapping locked ones,
 * editing, and the spoken hints that depend on the time since an earlier gesture. The scripts use
 * skip to let longer times go by, and the number of stickers in the scene tells whether a drag
 * made one.
 */
#include "playset/playset_test.h"
#include "playset/scene/playset_canvas_controller.h"
#include "playset/scene/sticker_select_menu_controller.h"

namespace {

class StickerBookTest : public PlaysetTest {
 protected:
  void OpenBook() {
    Open();
    Play("tap OpenBook\n wait 0.5");
  }
};

TEST_F(StickerBookTest, OnlyADragThatBeginsUprightPullsAStickerOut) {
  OpenBook();
  // The first move decides, since the finger then goes to 900,300 in all three cases. From 126,830
  // it is 23 by 30, 274 by 0 and 18 by 22 pixels, and only the last gives a sticker.
  const std::pair<const char*, size_t> cases[] = {{"149,800", 0}, {"400,830", 0}, {"144,808", 1}};
  for (const auto& [firstPoint, stickers] : cases) {
    Play(fmt::format("press 126,830\n move {} in 0\n move 900,300\n lift\n wait 1.5", firstPoint));
    EXPECT_EQ(Stickers().size(), stickers) << firstPoint;
  }
}

TEST_F(StickerBookTest, AStickerFromATileThatHasBeenShownWearsItsPainting) {
  // The tile shows the page's silhouette too, which the sticker needs for its rim. Once drawn, that picture is on the
  // graphics device alone.
  OpenBook();
  Play(R"(shot book
          drag Stickers/*_01 to 126,600 to 900,400 in 0.3 hold 0.2
          tap CloseBook
          expect painted Base_Sticker_Prefab)");
}

TEST_F(StickerBookTest, ALockedStickerStaysInAndHintsAtMostEveryTenSeconds) {
  OpenBook();
  Play(R"(tap Tabs/classic_tamberlo
          drag *panda_01 to 900,300
          expect count Base_Sticker_Prefab 0
          wait 1
          tap *panda_01
          expect sound color_more_to_unlock_1
          tap *panda_01
          expect no sound color_more_to_unlock_1 within 0

          # The pause ends also while the book is shut.
          tap CloseBook
          skip 10
          tap OpenBook
          wait 0.5
          tap *panda_01
          expect sound color_more_to_unlock_1)");
}

TEST_F(StickerBookTest, SlowTapsOpenNothingUnlessInEditModeWhichClosingEnds) {
  OpenBook();
  // Taps 0.45 seconds apart don't count as a double tap. In edit mode a single tap opens the
  // painting and a drag pulls nothing out; the overlay's absence after reopening shows that
  // closing ended the mode.
  Play(R"(tap *owl_01
          wait 0.45
          tap *owl_01
          tap EditOn
          expect object *owl_01/EditOverlay
          drag *owl_01 to 126,300
          expect count Base_Sticker_Prefab 0
          key Escape
          tap OpenBook
          wait 0.5
          expect scene TEST_Garden within 0
          expect no object EditOverlay within 0
          tap EditOn
          tap *owl_01
          expect scene SCN_Painting)");
}

TEST_F(StickerBookTest, AWorldCanTurnItToAStickerAndBlockItsButton) {
  using namespace Vantel::UI::Playset;
  Open();
  FindComponent<PlaysetCanvasController>()->BlockInput(true, false);
  Play("expect no touchable OpenBook \n expect no object Hand within 0");
  FindComponent<PlaysetCanvasController>()->BlockInput(false, false);
  // The book is shut and so inactive, which an ordinary search would pass over.
  FindComponent<StickerSelectMenuController>(Inactive::Include)->SetMenuPosition("brambel.Pack1.Stickers.icecream_01");
  Play("tap OpenBook \n expect object brambel/Selected");
}

TEST_F(StickerBookTest, AnIdleBookInvitesAndADragPutsThatOff) {
  OpenBook();
  // Without the drag the second 20 seconds would reach the invitation, which comes between 20 and
  // 26 seconds of rest.
  Play(R"(skip 20
          drag *owl_01 to 126,300
          expect sound new_delete_1
          skip 20
          expect no sound instruction_drag within 0
          expect sound instruction_drag within 6
          drag *owl_01 to 126,200
          expect no sound new_delete_1 within 0
          tap EditOn
          skip 24
          expect sound instruction_recolor_3 within 2)");
}

}  // namespace
