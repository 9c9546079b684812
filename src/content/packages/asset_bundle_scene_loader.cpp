/*
 * Loads the scene of the configured package through AssetBundleManager as soon as the component
 * starts, and logs how that went.
 */
#include "content/packages/asset_bundle_scene_loader.h"

#include "content/packages/asset_bundle_manager.h"
#include "platform/scene/schema.h"

namespace AssetBundles {

void AssetBundleSceneLoader::Describe(Schema<AssetBundleSceneLoader>& schema) {
  schema.Field("SceneAssetBundle", &AssetBundleSceneLoader::SceneAssetBundle);
  schema.Field("SceneName", &AssetBundleSceneLoader::SceneName);
}

void AssetBundleSceneLoader::Start() { InitializeLevelAsync({}, /*isAdditive=*/true); }

void AssetBundleSceneLoader::InitializeLevelAsync(const std::string& levelName, bool isAdditive) {
  // Comes first: a `Single` load replaces the current scene, and a request whose owner has gone is
  // dropped before its scene loads.
  Owner().KeepAcrossScenes();
  AssetBundleManager::Instance()->LoadSceneAsync(SceneAssetBundle, isAdditive ? LoadMode::Additive : LoadMode::Single,
                                                 {this, &AssetBundleSceneLoader::LoadSceneBundleComplete});
}

// Can run twice for one request: a missing package reports false, then the outcome after its
// download.
void AssetBundleSceneLoader::LoadSceneBundleComplete(bool result, const std::string& msg) {
  constexpr std::string_view kDone = "AssetBundleSceneLoader::LoadSceneBundleComplete - Load Scene Bundle Complete";
  if (result) {
    Log::Info("{}", kDone);
  } else {
    Log::Error("{} with Error: {}", kDone, msg);
  }
}

}  // namespace AssetBundles
