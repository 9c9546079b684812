/*
 * Covers gradient textures, saving pictures to the device gallery and the delivery of permission
 * answers. The gallery tests write real files into the test device's pictures folder and judge the
 * result by names and content. Permission answers are queued and run on a later frame.
 */
#include "platform/device/device.h"

#include <thread>

#include "core/core_test.h"
#include "core/device/device_gallery.h"
#include "core/device/permissions.h"
#include "core/utils/miscellaneous_extensions.h"
#include "platform/graphics/texture.h"

namespace {

using DeviceGallery::SaveToDeviceGallery;
using Gallery = CoreTest;
using Permissions = CoreTest;

Shared<Texture> Ramp(int height) { return Vantel::ToGradientTexture({{{0, kBlack}, {1, kWhite}}}, 2, height, true); }

TEST(GradientTextures, RunFromTheBottomUpEvenWhenOnePixelLong) {
  // Row 1 of 4 lies a third of the way from black to white: 255 / 3 = 85. With a single row that
  // division would be by zero, so it must give the start colour.
  EXPECT_EQ(Ramp(4)->Pixels().At(1, 1), (Pixel{85, 85, 85, 255}));
  EXPECT_EQ(Ramp(1)->Pixels().At(1, 0), (Pixel{0, 0, 0, 255}));
}

TEST_F(Gallery, NumbersItsFilesAndChoosesTheFormatByTheName) {
  // The {0} is replaced by a running number, giving picture_1 and picture_2. The plain name gains
  // .png and is overwritten the second time. The extension check is case-sensitive, so photo.JPG
  // becomes photo.JPG.png.
  for (const char* name : {"picture_{0}.png", "picture_{0}.png", "photo", "photo", "photo.jpg", "photo.JPG"}) {
    EXPECT_TRUE(SaveToDeviceGallery(Ramp(4), "Vantel", name));
  }
  // The album folder is "Quorrin" although "Vantel" is passed to the save calls.
  const FilePath album = Device::PicturesFolder() / "Quorrin";
  EXPECT_TRUE(SaveToDeviceGallery(album / "photo.png", "Vantel", "copy.png", true));
  DeviceGallery::DeleteFromDeviceGallery(album / "picture_1.png", true);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(album)) names.push_back(entry.path().filename());
  EXPECT_THAT(names,
              testing::UnorderedElementsAre("picture_2.png", "photo.png", "photo.jpg", "photo.JPG.png", "copy.png"));
  EXPECT_EQ(*Picture::Decode(*Files::Read(album / "copy.png")), Ramp(4)->Pixels());
  EXPECT_THAT(*Files::ReadText(album / "photo.jpg"), testing::StartsWith("\xFF\xD8"));
}

TEST_F(Gallery, SaysSoWhenNothingWasSaved) {
  EXPECT_FALSE(SaveToDeviceGallery(Shared<Texture>(), "Vantel", "a.png"));
  EXPECT_FALSE(SaveToDeviceGallery(Ramp(4), "", "a.png"));
  EXPECT_FALSE(SaveToDeviceGallery(Ramp(4), "Vantel", "../a.png"));
  EXPECT_FALSE(SaveToDeviceGallery(scratch / "missing.png", "Vantel", "a.png", true));
  // The source returns an error number for the operation, or 0 to let it through; here each .png
  // path reports a full disk.
  Files::SetFaultSource([](FileOperation, const FilePath& path) { return path.extension() == ".png" ? ENOSPC : 0; });
  EXPECT_FALSE(SaveToDeviceGallery(Ramp(4), "Vantel", "a.png"));
}

TEST_F(Permissions, AnswersFromAnyThreadRunInOrderAtTheNextFrame) {
  using namespace Quorrin::PermissionManager;
  AndroidPermissionManager::RequestPermission("storage", Note("granted"), Note("denied"));
  const PermissionRequest camera{"camera", nullptr, Note("camera denied")};
  // Joining makes sure that the denial has been given before the list is checked, so an empty list
  // proves it was queued.
  std::thread([&] { camera.onDenied(); }).join();
  EXPECT_THAT(calls, IsEmpty());
  Frames();
  EXPECT_THAT(calls, ElementsAre("granted", "camera denied"));
}

}  // namespace
