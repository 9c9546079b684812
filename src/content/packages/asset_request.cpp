/*
 * Loads on a worker thread from copies, so the request itself may go first.
 */
#include "content/packages/asset_request.h"

namespace AssetBundles {

Future<AnyAsset> AssetRequest::LoadInBackground(Shared<AssetLibrary> library, std::string path) const {
  return RunInBackground([load = load, library, path] { return load(*library, path); });
}

}  // namespace AssetBundles
