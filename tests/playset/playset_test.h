#pragma once

#include "content/data/playset_data.h"
#include "content/data/playset_save.h"
#include "journey/app_test.h"
#include "platform/base/names.h"
#include "playset/stickers/sticker_controller.h"

/// The two scene controllers.
enum class Controller { OwnScene, SharedScene };

/// The whole app, past its tutorial, with the playsets and packages of tests/assets.
class PlaysetTest : public AppTest {
 protected:
  static constexpr char kGarden[] = "test.Pack1.Playsets.garden";
  static constexpr char kFar[] = "test.Pack1.Playsets.far";

  void SetUp() override;

  /// Starts the app on an empty scene, unless it runs, and gives the garden's record.
  Vantel::Data::PlaysetData& StartGarden();
  void Load(std::string_view scene);
  /// Opens the garden and lets its intro end.
  void Open(Controller controller = Controller::OwnScene);

  /// Opens the book, drags its first sticker to a journey's target, and closes the book.
  void BringSticker(std::string_view target);
  static std::vector<Ref<Vantel::Playset::StickerController>> Stickers();
  /// The garden's units, as its file has them.
  static Vantel::Data::SaveUnits SavedStickers();
  static Vec3 CameraPosition();

 private:
  std::shared_ptr<Vantel::Data::PlaysetData> garden;
};
