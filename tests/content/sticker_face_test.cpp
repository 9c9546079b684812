#include "content/data/sticker_face.h"

#include "support/engine_test.h"

using namespace Vantel::Data;

namespace {

constexpr Pixel kBlue{30, 90, 250, 255};
constexpr Pixel kPaper{255, 255, 255, 255};

}  // namespace

// A page of 1024 painted blue all over, and a silhouette at half that size whose figure covers x 256..767 of the page.
// The painting reaches 7 pixels beyond the figure on either side.
TEST(StickerFaceTest, ThePaintingReachesALittleBeyondTheFigureAndThePaperIsWhiteFurtherOut) {
  Picture silhouette(512, 512);
  for (int y = 0; y < 512; ++y) {
    for (int x = 128; x < 384; ++x) silhouette.At(x, y) = kPaper;
  }
  const Picture face = StickerFace(Picture(1024, 1024, kBlue), silhouette);
  ASSERT_EQ(face.Size(), Int2(1024, 1024));

  const struct {
    int x;
    Pixel expected;
  } cases[] = {{512, kBlue}, {251, kBlue}, {247, kPaper}, {0, kPaper}, {772, kBlue}, {776, kPaper}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(face.At(x, 500), expected) << x;

  const Pixel border = face.At(249, 500);
  EXPECT_TRUE(border.r > kBlue.r && border.r < 255) << "a soft border, not a step";

  EXPECT_EQ(StickerFace(Picture(8, 8, kBlue), Picture()), Picture(8, 8, kBlue)) << "no silhouette leaves it alone";
}
