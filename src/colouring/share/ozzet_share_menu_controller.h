#pragma once

#include <vector>

#include "platform/storage/files.h"
#include "ui/navigation/menu_controller.h"

namespace Ozzet {

/// The share targets. It hands the share screen's capture to the native SDK, and then hides.
class OzzetShareMenuController final : public Vantel::UI::Common::MenuController {
 public:
  static void Describe(Schema<OzzetShareMenuController>& schema);
  static FilePath CaptureFile();

  /// 0 to 2 are WeChat's chat, moments and favourites, 3 is Facebook, and any other the general share.
  void OnShare(int index);
  void OnBack();
  void BackButton() override { OnBack(); }

 private:
  void OnCreated() override;
  Task ShareWhenCaptured(std::string kind);

  std::vector<Ref<SceneObject>> ShareGroups;  // by index; only the last, the general share, is offered
};

}  // namespace Ozzet
