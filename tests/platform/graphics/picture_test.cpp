/*
 * Checks that pictures survive encoding, that damaged files are refused and that shrinking
 * averages correctly.
 */
#include "support/pixel_test.h"

namespace {

/// Red below, half-clear blue above.
Picture TwoBands() {
  Picture picture(32, 32, {255, 0, 0, 255});
  // Rows count from the bottom, so pasting at 16 fills the upper half.
  picture.Paste(Picture(32, 16, {0, 0, 255, 128}), {0, 16});
  return picture;
}

TEST(PictureTest, FilesKeepPixelsAndWhichWayIsUp) {
  EXPECT_EQ(*Picture::Decode(TwoBands().EncodePng()), TwoBands());

  const Picture jpeg = *Picture::Decode(TwoBands().EncodeJpeg(90));
  // JPEG loses detail and blurs across the border at row 16, so the points lie far from it and
  // small differences pass. It has no alpha, and the half-clear blue comes back at full strength.
  EXPECT_THAT(jpeg.At(5, 2), IsColor("#ff0000", 3));
  EXPECT_THAT(jpeg.At(5, 30), IsColor("#0000ff", 3));
  const Picture opaque = *Picture::Decode(TwoBands().EncodePng(/*withAlpha=*/false));
  EXPECT_EQ(opaque.At(5, 2), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(opaque.At(5, 30), (Pixel{0, 0, 255, 255}));
  EXPECT_THROW(Picture().EncodePng(), std::runtime_error);
  EXPECT_THROW(Picture().EncodeJpeg(90), std::runtime_error);
}

TEST(PictureTest, DamagedFilesFail) {
  EXPECT_FALSE(Picture::Decode({}));
  EXPECT_FALSE(Picture::Decode(AsBytes("<html>")));
  // Such a picture can be encoded, but decoding refuses a side above the limit.
  EXPECT_FALSE(Picture::Decode(Picture(Picture::kMaxSide + 1, 1).EncodePng()));
  EXPECT_FALSE(Picture::Decode(Picture(Picture::kMaxSide + 1, 1).EncodeJpeg(50)));
  for (const Bytes& file : {TwoBands().EncodePng(), TwoBands().EncodeJpeg(90)}) {
    for (const size_t kept : {size_t{10}, file.size() / 2, file.size() - 30}) {
      // A file cut off near its end fails as a whole and does not give a partial picture.
      EXPECT_FALSE(Picture::Decode(ByteView(file).first(kept))) << kept << " of " << file.size();
    }
  }
}

TEST(PictureTest, ShrinkingCountsEveryPixelAndIgnoresTheColourOfClearOnes) {
  Picture stripes(64, 64);
  for (int x = 0; x < 64; x += 4) stripes.Paste(Picture(1, 64, {255, 200, 0, 255}), {x, 0});
  // One column in four is opaque, so alpha is 255 / 4, or 0x40, while the colour stays undarkened
  // by the clear pixels.
  EXPECT_THAT(stripes.Scaled({4, 4}).At(1, 1), IsColor("#ffc80040"));
}

}  // namespace
