/*
 * Adds two content types to the caller's list; a further type needs its line here.
 */
#include "content/types.h"

#include "content/data/manual_sticker_unlocker.h"
#include "content/packages/asset_bundle_scene_loader.h"
#include "platform/scene/schema.h"

void AddContentTypes(TypeList& types) {
  types.Add<AssetBundles::AssetBundleSceneLoader>();
  types.Add<Vantel::Data::ManualStickerUnlocker>();
}
