#pragma once

#include <string>

#include "colouring/engine/painting_manager.h"
#include "journey/app_test.h"
#include "platform/graphics/picture.h"

/// The colouring screen of the whole app, at 1920 × 1080.
class ColouringTest : public AppTest {
 protected:
  static constexpr char kPipkin[] = "classic_tamberlo.Pack1.Stickers.pipkin_03";

  /// The tutorial is finished and the hint answered, unless a test says otherwise.
  void SetUp() override;

  /// Goes to a page as a tile of the main menu does.
  void Open(const std::string& stickerID = kPipkin, const std::string& fromScene = "SCN_MainMenu");
  /// Scrolls to a tool's button, and taps it unless the tool is in use.
  void Pick(const std::string& tool);

  static Ref<Vantel::Painting::PaintingManager> Manager();
  static Picture Painting();

 private:
  bool started = false;
};
