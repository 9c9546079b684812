#pragma once

#include <string>

#include "platform/scene/component.h"

namespace AssetBundles {

/// Adds the scene of a scene package to its own scene when that starts.
class AssetBundleSceneLoader final : public Component {
 public:
  static void Describe(Schema<AssetBundleSceneLoader>& schema);

  /// The package's first scene is loaded, whatever `levelName` says.
  void InitializeLevelAsync(const std::string& levelName, bool isAdditive);

 private:
  void Start() override;
  void LoadSceneBundleComplete(bool result, const std::string& msg);

  std::string SceneAssetBundle = "playset_sunmarrow_scene";
  std::string SceneName;  // a note for whoever reads the scene file
};

}  // namespace AssetBundles
