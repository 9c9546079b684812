#pragma once

#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/scene/component.h"
#include "platform/scene/data_asset.h"

inline namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace Vantel::UI::MainMenu {

enum class DevicePlatform { iOS, GooglePlay, Amazon, Universal };

struct PlatformAdSetting {
  static void Describe(Schema<PlatformAdSetting>& schema);

  std::string Name;
  DevicePlatform AdPlatform = DevicePlatform::iOS;
  std::string Url;                  // Without one the banner leads to the partner's promotion page.
  std::string CrossSellClickedKey;  // the banner's name in analytics
  Shared<Sprite> Image;
};

/// A banner for another app, in a variant for each store. The first for `GooglePlay` or `Universal` is ours.
struct BannerAdSetting final : DataAsset {
  static void Describe(Schema<BannerAdSetting>& schema);

  std::vector<PlatformAdSetting> PlatformAdSettings;
};

/// The panel of banners for other apps. It rests out of sight, and shows at half of that height in its parent.
/// A banner that would lead nowhere is left out.
class CarouselController final : public Component {
 public:
  static void Describe(Schema<CarouselController>& schema);

  /// Slides the panel in or out, unless it is sliding already.
  void AnimateCarousel();
  /// It changes when a slide ends.
  bool IsVisible() const { return visible; }

  /// Called with the address and the name of a banner that is tapped.
  Delegate<const std::string&, const std::string&> onOpenURL;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void AddBanner(const PlatformAdSetting& variant);
  Task ShowCarousel();
  void SetHeight(float y);

  std::vector<Shared<MainMenu::BannerAdSetting>> BannerAdSetting;
  Shared<Template> AdHolderPrefab;
  Ref<SceneObject> horizontalLayoutGroup;  // the row of banners
  Ref<SceneObject> emptyNotice;            // shown while the row is empty

  float carouselInitialPosition = 0;
  TaskHandle sliding;
  bool visible = false;
};

}  // namespace Vantel::UI::MainMenu
