/*
 * Fills a row with banners for other apps and slides the panel that holds it in and out. The row
 * is built by the first AnimateCarousel call that gets a banner into it, and is then kept. The
 * slide itself is a task that runs over several frames and flips `visible` at its end, which tells
 * the next call the way to go. Taps go out through the onOpenURL delegate; nothing is opened here.
 */
#include "mainmenu/promotion/carousel_controller.h"

#include "core/utils/easing.h"
#include "partner/net/ozzet_server.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShownShare = 0.5f;  // of the resting height

bool IsForOurStore(const PlatformAdSetting& variant) {
  return variant.AdPlatform == DevicePlatform::GooglePlay || variant.AdPlatform == DevicePlatform::Universal;
}

}  // namespace

void PlatformAdSetting::Describe(Schema<PlatformAdSetting>& schema) {
  schema.Field("Name", &PlatformAdSetting::Name);
  schema.Field("AdPlatform", &PlatformAdSetting::AdPlatform);
  schema.Field("Url", &PlatformAdSetting::Url);
  schema.Field("CrossSellClickedKey", &PlatformAdSetting::CrossSellClickedKey);
  schema.Field("Image", &PlatformAdSetting::Image);
}

void BannerAdSetting::Describe(Schema<BannerAdSetting>& schema) {
  schema.Field("PlatformAdSettings", &BannerAdSetting::PlatformAdSettings);
}

void CarouselController::Describe(Schema<CarouselController>& schema) {
  schema.Field("BannerAdSetting", &CarouselController::BannerAdSetting);
  schema.Field("AdHolderPrefab", &CarouselController::AdHolderPrefab);
  schema.Field("horizontalLayoutGroup", &CarouselController::horizontalLayoutGroup);
  schema.Field("emptyNotice", &CarouselController::emptyNotice);
}

// The height set in the scene counts as the resting one, so it has to be read before a slide moves
// the panel.
void CarouselController::OnCreated() { carouselInitialPosition = GetTransform()->LocalPosition().y; }

// Goes back to rest without a slide, so that the height and `visible` agree again.
void CarouselController::OnDisabled() {
  SetHeight(carouselInitialPosition);
  visible = false;
}

void CarouselController::AnimateCarousel() {
  // Two slides at once would both set the height and both flip `visible`.
  if (sliding.IsRunning()) return;
  // The row is filled no sooner, since the partner's address may take a while to arrive.
  if (horizontalLayoutGroup->ChildCount() == 0) {
    for (const auto& banner : BannerAdSetting) {
      const auto variant = std::ranges::find_if(banner->PlatformAdSettings, IsForOurStore);
      if (variant != banner->PlatformAdSettings.end()) AddBanner(*variant);
    }
  }
  // Decided again on each call, since an empty row is tried again each time and may have been
  // filled just now.
  emptyNotice->SetActive(horizontalLayoutGroup->ChildCount() == 0);
  sliding = StartTask(ShowCarousel());
}

void CarouselController::AddBanner(const PlatformAdSetting& variant) {
  const std::string url = variant.Url.empty() ? Ozzet::OzzetServer::Get()->GetCrossPromoUrl() : variant.Url;
  if (url.empty()) return;
  const Ref<SceneObject> banner = Instantiate(AdHolderPrefab, horizontalLayoutGroup);
  banner->SetName(variant.Name);
  banner->GetComponent<Image>()->sprite = variant.Image;
  // The handler runs long after this call, so it holds its own copies of the address and the name.
  const auto open = [this, url, name = variant.CrossSellClickedKey] { onOpenURL(url, name); };
  banner->GetComponent<Button>()->onClick.Add({this, open});
}

Task CarouselController::ShowCarousel() {
  const float from = GetTransform()->LocalPosition().y;
  // From a resting height of -400 the panel goes to -400 * 0.5 = -200 to show, and back to -400 to
  // hide.
  const float to = visible ? carouselInitialPosition : carouselInitialPosition * kShownShare;
  for (float time = 0; time < kSlideSeconds; time += Time::Delta()) {
    SetHeight(Vantel::Core::Tween::CubicOut(time, from, to - from, kSlideSeconds));
    co_await NextFrame();
  }
  // The loop seldom ends on the exact time: with frames of 0.2 s it sets the heights for 0, 0.2
  // and 0.4 s, and this line covers the rest.
  SetHeight(to);
  visible = !visible;
}

void CarouselController::SetHeight(float y) {
  const Vec3 position = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({position.x, y, position.z});
}

}  // namespace Vantel::UI::MainMenu
