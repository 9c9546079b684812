/*
 * Checks, for three places that show a saved painting, that a picture cut to half its bytes is
 * reported, kept under a name ending in ".damaged" and gone from its usual path. Each row of the
 * table gives the steps before the cut, an optional callback and the steps during which the
 * picture is read, and one parameterised test plays them in that order. The cut has to fall
 * between the two sets of steps, so that the reader meets a file which is already damaged.
 */
#include <functional>

#include "colouring/screen/sticker_unlocked_menu_controller.h"
#include "content/data/data_service_interface.h"
#include "content/data/sticker_sorter.h"
#include "content/data/user_images.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/storage/files.h"
#include "playset/stickers/sticker_factory.h"

namespace {

using namespace Vantel::Data;

const std::string kPipkin(kTutorialStickerID);

/// One of the places that shows a picture of the child's painting, reached with the picture already on the disk.
struct Reader {
  const char* name;
  StickerImageType kind;
  const char* before;                // steps that come before the picture is cut
  std::function<void()> afterwards;  // what makes the reader read it, if the steps alone did not
  const char* reading;
};

const Reader kReaders[] = {
    {"PageTile",
     StickerImageType::UserUI_512,
     "pref Ozzet.Tutorial.State 19 \n start SCN_MainMenu \n wait 0.1",
     {},
     "tap ColoringButton \n wait 0.5"},
    {"PlacedSticker", StickerImageType::UserComposite,
     "pref Ozzet.Tutorial.State 19 \n start SCN_MainMenu \n include open_fair.steps",
     [] { ASSERT_TRUE(Vantel::Playset::StickerFactory::CreateSticker(kPipkin)); }, "wait 1"},
    {"UnlockedScreen", StickerImageType::UserComposite,
     "include past_tutorial.steps \n start SCN_MainMenu \n include open_pipkin.steps \n drag 700,300 to 1200,700 \n "
     "tap Save \n wait 1",
     [] {
       const auto record = ServiceContainer::GetService<IVantelDataService>()->GetStickerData(kPipkin);
       FindComponent<Vantel::Painting::UI::StickerUnlockedMenuController>()->SetMesh(*record);
     },
     "wait 1"},
};

class DamagedPicturesTest : public AppTest, public testing::WithParamInterface<Reader> {};

INSTANTIATE_TEST_SUITE_P(Each, DamagedPicturesTest, testing::ValuesIn(kReaders),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(DamagedPicturesTest, ACutPictureIsSetAsideWhereverItIsRead) {
  const Reader& reader = GetParam();
  Play(fmt::format("allow errors \n {}", reader.before));
  const std::string path = DataServiceExtensions::GetFullUserImagePath(kPipkin, reader.kind);
  Picture painted(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) painted.At(x, y) = Pixel{static_cast<std::uint8_t>(x * 4), 90, 200, 255};
  }
  ASSERT_TRUE(DataServiceExtensions::TrySaveUserImage(painted, kPipkin, reader.kind));
  // Half of the encoded bytes remain, so the file still exists and a check for its presence alone
  // would not notice the damage.
  Bytes cut = *Files::Read(path);
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(Files::Write(path, cut));

  // PageTile leaves this empty, and calling an empty std::function would throw
  // std::bad_function_call.
  if (reader.afterwards) reader.afterwards();
  Play(reader.reading);
  EXPECT_TRUE(WasLogged("is damaged"));
  EXPECT_FALSE(Files::Exists(path)) << "The next save would overwrite it.";
  const Result<Bytes> setAside = Files::Read(path + ".damaged");
  ASSERT_TRUE(setAside) << setAside.Error();
  // Equality with the cut bytes shows that the file was kept as it was found, not encoded anew.
  EXPECT_EQ(*setAside, cut);
  TakeErrors();
}

}  // namespace
