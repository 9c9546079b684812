#pragma once

#include <string>
#include <vector>

#include "platform/scene/data_asset.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace Vantel::UI::MainMenu {

/// Texts that are localisation terms are translated.
struct Role {
  static void Describe(Schema<Role>& schema);

  std::string Description;
  std::vector<std::string> Names;
};

struct CreditsDescriptor final : DataAsset {
  static void Describe(Schema<CreditsDescriptor>& schema);

  std::vector<Role> Roles;
};

/// The credits, in two columns that stay level line by line: each role stands beside the first of its names.
class CreditsMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<CreditsMenuController>& schema);

  /// Returns to the settings.
  void BackButton() override;

 private:
  void OnCreated() override;
  void OnEnabled() override { StartTask(LoadCreditsContent()); }
  void OnDisabled() override;
  Task LoadCreditsContent();
  void ShowRoles(const std::vector<Role>& roles);
  /// Shows at each edge of the list whether it goes on beyond it.
  void ShowEdges();

  Ref<Text> rolesTextMesh, namesTextMesh;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> moreAbove, moreBelow;  // optional

  Ref<Common::CanvasController> canvasController;
};

}  // namespace Vantel::UI::MainMenu
