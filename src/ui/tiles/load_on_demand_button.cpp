/*
 * Gives a tile its picture when it comes into view and takes it away when it leaves.
 * CheckImageWorldPos compares the tile with the controller's rectangle and calls OnVisible or
 * OnHidden; the first queues a load, whose result returns through OnImageLoaded. Until then a
 * loader frame stands in. ResetItem must run before Start, which chooses the loader by the kind of
 * list.
 */
#include "ui/tiles/load_on_demand_button.h"

#include "content/data/sticker_data.h"
#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "ui/downloads/asset_bundle_downloader.h"
#include "ui/tiles/load_on_demand_controller.h"

namespace Vantel::UI::Common {
namespace {

constexpr char kPageLoader[] = "Textures/loader_colouringpage_";
constexpr char kStickerLoader[] = "Textures/loader_stickerselect_";
constexpr int kLoaderFrames = 3;
constexpr float DisplayTime = 0.5f;        // seconds for each of them
constexpr float kSecondLookDelay = 0.25f;  // seconds, for a list that slides in

}  // namespace

void LoadOnDemandButton::Describe(Schema<LoadOnDemandButton>& schema) {
  schema.Field("AssetDownloader", &LoadOnDemandButton::AssetDownloader);
  schema.Field("image", &LoadOnDemandButton::image);
}

void LoadOnDemandButton::OnCreated() {
  if (!image) image = GetComponent<Image>();
}

void LoadOnDemandButton::Start() {
  for (int frame = 1; frame <= kLoaderFrames; ++frame) {
    const std::string path = (IsPageTile() ? kPageLoader : kStickerLoader) + std::to_string(frame);
    loadingImage.frames.push_back(Resources().Require<Sprite>(path));
  }
  ShowLoading();
  // Earlier checks returned at once for want of frames, so the tile looks again now that it has
  // them.
  CheckImageWorldPos();
}

Task LoadOnDemandButton::CheckOnceLaidOut() {
  co_await EndOfFrame();
  CheckImageWorldPos();
  co_await Seconds(kSecondLookDelay);
  CheckImageWorldPos();
}

void LoadOnDemandButton::ResetItem(int newIndex, Ref<LoadOnDemandController> newController, OnLoadDelegate onLoad,
                                   std::shared_ptr<Data::StickerData> record, MenuState listKind) {
  // This must come first, while controller is still the old one, so that a running load is stopped
  // where it was started.
  OnHidden();
  index = newIndex;
  controller = std::move(newController);
  onLoadDelegate = std::move(onLoad);
  stickerData = std::move(record);
  menuState = listKind;
}

void LoadOnDemandButton::CheckImageWorldPos(Vec2) {
  if (!controller || !IsActiveAndEnabled() || loadingImage.frames.empty()) return;
  const Rect view = controller->ScreenRect(), tile = GetRectTransform()->WorldRect();
  const auto hasCornerInView = [&](float y) { return view.Contains({tile.x, y}) || view.Contains({tile.Max().x, y}); };
  // The corners at Max().y decide on showing, and hiding needs the other two out of view as well.
  // With a view of 0 to 100 in y and x inside it, a tile at 20 to 60 is shown, one at 110 to 150
  // is hidden, and one at 80 to 120 stays as it was.
  if (hasCornerInView(tile.Max().y)) {
    OnVisible();
  } else if (!hasCornerInView(tile.y)) {
    OnHidden();
  }
}

void LoadOnDemandButton::OnVisible() {
  // isVisible stays set after the load, so a tile asks once per stay in view, even if its load
  // failed.
  if (!isVisible && !isLoading) {
    isLoading = true;
    controller->LoadImageForButton(this);
  }
  if (isLoading && !loadingImage.frames.empty()) loadingImage.Advance(*image);
  isVisible = true;
}

void LoadOnDemandButton::OnHidden() {
  if (isLoading && controller) controller->StopLoading(this);
  ShowLoading();
  // A tile still waiting in the controller's queue is dropped because these flags are clear when
  // its turn comes.
  isLoading = isVisible = false;
}

void LoadOnDemandButton::ShowLoading() {
  // Before Start there are no frames, and Restart takes the first one without checking.
  if (loadingImage.frames.empty()) return;
  image->material = nullptr;
  loadingImage.Restart(*image);
}

void LoadOnDemandButton::OnImageLoaded(Shared<Material> material) {
  isLoading = false;
  if (material) {
    image->material = std::move(material);
    // The picture is the material's main texture, so the loader's sprite has to go.
    image->sprite = nullptr;
  }
  onLoadDelegate(Object(), stickerData->stickerID);
}

void LoadOnDemandButton::RefreshAssetBundleDownloaderData() {
  if (!AssetDownloader) return Log::Warning("Can't find AssetBundleDownloader!!");
  if (!stickerData->IsAssetBundle()) return AssetDownloader->HideCover();
  AssetDownloader->SetStickerDownloadAssetBundleData(stickerData->AssetBundleName(),
                                                     Trisk::Core::UI::BundleType::STICKER);
}

void LoadOnDemandButton::AnimatedLoadingImage::Restart(Image& image) {
  currentTime = 0;
  index = 0;
  image.sprite = frames.front();
}

void LoadOnDemandButton::AnimatedLoadingImage::Advance(Image& image) {
  currentTime += Time::Delta();
  if (currentTime < DisplayTime) return;
  // Time beyond DisplayTime is dropped: two steps of 0.3 seconds reach 0.6, change the frame and
  // restart from 0. After index 2 of three frames comes (2 + 1) % 3 = 0.
  currentTime = 0;
  index = (index + 1) % frames.size();
  image.sprite = frames[index];
}

}  // namespace Vantel::UI::Common
