/*
 * Shows pictures in turn on two images that lie one over the other. The lower one already has the
 * next picture while the upper one, with the old picture, fades away above it. Whether the upper
 * image is enabled is the only record of a running fade: Update then does nothing but fade, and
 * the display time stands still.
 */
#include "mainmenu/promotion/slideshow.h"

#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::MainMenu {

void Slideshow::Describe(Schema<Slideshow>& schema) {
  schema.Field("sprites", &Slideshow::sprites);
  schema.Field("imageComponent", &Slideshow::imageComponent);
  schema.Field("fadeDownImageComponent", &Slideshow::fadeDownImageComponent);
  schema.Field("imageDisplayDuration", &Slideshow::imageDisplayDuration);
  schema.Field("fadeSpeed", &Slideshow::fadeSpeed);
  schema.Method("OnTap", &Slideshow::OnTap);
}

void Slideshow::Start() {
  fadeDownImageComponent->SetEnabled(false);
  imageComponent->SetEnabled(!sprites.empty());
  if (!sprites.empty()) imageComponent->sprite = sprites.front();
}

void Slideshow::Update() {
  if (fadeDownImageComponent->IsEnabled()) {
    float& alpha = fadeDownImageComponent->color.a;
    alpha = std::max(alpha - Time::Delta() * fadeSpeed, 0.0f);
    fadeDownImageComponent->SetEnabled(alpha > 0);
    return;
  }
  imageDisplayTimer += Time::Delta();
  if (imageDisplayTimer >= imageDisplayDuration && !sprites.empty()) ShowNext();
}

void Slideshow::ShowNext() {
  // Wraps round, so of three pictures number 2 is followed by 0. The list must not be empty here,
  // which Update checks before the call.
  spriteIndex = (spriteIndex + 1) % sprites.size();
  // The old picture moves to the upper image in the same step as the new one takes its place
  // below, so nothing jumps.
  fadeDownImageComponent->sprite = std::exchange(imageComponent->sprite, sprites[spriteIndex]);
  fadeDownImageComponent->color.a = 1;
  fadeDownImageComponent->SetEnabled(true);
  imageDisplayTimer = 0;
}

void Slideshow::OnTap() {
  // Only fills up the timer; the next Update then changes the picture as if the time had run out.
  if (!fadeDownImageComponent->IsEnabled()) imageDisplayTimer = imageDisplayDuration;
}

}  // namespace Vantel::UI::MainMenu
