#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "ui/navigation/menu_state.h"

inline namespace Engine {
class Image;
class Material;
class Sprite;
}  // namespace Engine
namespace Trisk::Core::UI {
class AssetBundleDownloader;
}
namespace Vantel::Data {
struct StickerData;
}

namespace Vantel::UI::Common {

class LoadOnDemandController;

/// With the tile's object and its sticker's id, once its picture has come or failed.
using OnLoadDelegate = Delegate<Ref<SceneObject>, const std::string&>;

/// The tile of one page or sticker, beside an `Image` and a `Button`. It holds its picture only while it is in view.
class LoadOnDemandButton final : public Component {
 public:
  static void Describe(Schema<LoadOnDemandButton>& schema);

  /// `MainColoringPageSelectMenu` makes it a page's tile, and any other state a sticker's.
  void ResetItem(int index, Ref<LoadOnDemandController> controller, OnLoadDelegate onLoadDelegate,
                 std::shared_ptr<Data::StickerData> stickerData, MenuState menuState);
  /// Looks whether it is in view. A listener for the list's `onValueChanged`.
  void CheckImageWorldPos(Vec2 scrollPosition = {});
  void OnVisible();
  void OnHidden();
  void ShowLoading();
  /// Without a material it keeps the loader's picture.
  void OnImageLoaded(Shared<Material> material);
  void RefreshAssetBundleDownloaderData();
  bool IsPageTile() const { return menuState == MenuState::MainColoringPageSelectMenu; }

  int index = 0;
  std::shared_ptr<Data::StickerData> stickerData;
  bool isVisible = false;
  bool isLoading = false;
  Ref<Trisk::Core::UI::AssetBundleDownloader> AssetDownloader;

 private:
  /// The flip-book that stands in for the picture.
  struct AnimatedLoadingImage {
    void Restart(Image& image);
    void Advance(Image& image);

    std::vector<Shared<Sprite>> frames;
    float currentTime = 0;
    size_t index = 0;
  };

  void OnCreated() override;
  void OnEnabled() override { StartTask(CheckOnceLaidOut()); }
  void Start() override;
  void OnDisabled() override { OnHidden(); }
  Task CheckOnceLaidOut();

  Ref<LoadOnDemandController> controller;
  OnLoadDelegate onLoadDelegate;
  MenuState menuState = MenuState::ColorMenu;
  Ref<Image> image;
  AnimatedLoadingImage loadingImage;  // without frames before the start
};

}  // namespace Vantel::UI::Common
