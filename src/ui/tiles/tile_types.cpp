/*
 * Registers the tile components and the download classes with the type list it is given, and keeps
 * no state of its own.
 */
#include "ui/tiles/tile_types.h"

#include "platform/scene/schema.h"
#include "ui/downloads/asset_bundle_download_controller.h"
#include "ui/downloads/asset_bundle_downloader.h"
#include "ui/downloads/download_progress_overlay.h"
#include "ui/tiles/ip_button.h"
#include "ui/tiles/load_on_demand_button.h"
#include "ui/tiles/load_on_demand_controller.h"
#include "ui/tiles/tile_list.h"

void AddTileTypes(TypeList& types) {
  using namespace Vantel::UI::Common;
  types.Add<IPButton, LoadOnDemandButton, LoadOnDemandController, RecyclingLoadOnDemandButtonScrollRect>();
  types.Add<Vantel::UI::DownloadCover, Trisk::Core::UI::AssetBundleDownloader,
            Vantel::Core::AssetBundles::AssetBundleDownloadController>();
  // Two classes here are named DownloadProgressOverlay, and only the namespace tells them apart,
  // so both need their full names.
  types.Add<Vantel::UI::ProgressOverlay, Vantel::Core::UI::DownloadProgress, Vantel::Core::UI::DownloadProgressOverlay,
            Trisk::Core::UI::DownloadProgressOverlay>();
}
