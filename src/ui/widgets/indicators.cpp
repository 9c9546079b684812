/*
 * Puts given values on images, texts and materials: a bar's fill, a count, a portal's look and an
 * alpha threshold for touches. Nothing here runs in every frame; the first three wait for a
 * caller, and the threshold is applied once at start.
 */
#include "ui/widgets/indicators.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"

void DownloadProgressBar::Describe(Schema<DownloadProgressBar>& schema) {
  schema.Field("ProgressBar", &DownloadProgressBar::ProgressBar);
}

void DownloadProgressBar::SetProgressBarAmount(float value) { ProgressBar->fillAmount = value; }

void StickersNewlyCount::Describe(Schema<StickersNewlyCount>& schema) {
  schema.Field("NewlyCountText", &StickersNewlyCount::NewlyCountText);
}

void StickersNewlyCount::RefreshCountText(int Num) {
  NewlyCountText->SetText(std::to_string(Num));
  countNum = Num;
}

namespace Vantel::UI {

void PortalButtonState::Describe(Schema<PortalButtonState>& schema) {
  schema.Field("PortalImage", &PortalButtonState::PortalImage);
  schema.Field("SplashesImage", &PortalButtonState::SplashesImage);
  schema.Field("PortalSparklesParticles", &PortalButtonState::PortalSparklesParticles);
}

void PortalButtonState::SetState(State state) {
  const Vec2 kOpenSwirl{5, 7.5f};
  const Vec2 kLockedSwirl{0.25f, 0.5f};
  // The first call gives this image a material of its own. Without the copy, the rotations set
  // below would show on everything that shares the material.
  if (!std::exchange(initialized, true)) PortalImage->material = std::make_shared<Material>(*PortalImage->material);

  const bool open = state == State::Available;
  PortalSparklesParticles->SetActive(open);
  SplashesImage->SetEnabled(open);
  // An open portal uses 5 and 7.5, a locked one 0.25 and 0.5; x goes to the first layer and y to
  // the second.
  PortalImage->material->SetFloat("_EffectsLayer1Rotation", (open ? kOpenSwirl : kLockedSwirl).x);
  PortalImage->material->SetFloat("_EffectsLayer2Rotation", (open ? kOpenSwirl : kLockedSwirl).y);
}

void Utility::ImageAlphaThreshold::Describe(Schema<ImageAlphaThreshold>& schema) {
  schema.Field("image", &ImageAlphaThreshold::image);
  schema.Field("alphaHitTestMinimumThreshold", &ImageAlphaThreshold::alphaHitTestMinimumThreshold);
}

void Utility::ImageAlphaThreshold::Start() { image->alphaHitThreshold = alphaHitTestMinimumThreshold; }

}  // namespace Vantel::UI
