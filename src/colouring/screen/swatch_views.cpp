/*
 * Puts art, colours and click handlers onto the buttons of the tool panel. The views keep no
 * record of what is picked: their owner fills them once, then tells each whether it is selected.
 * Clicks go straight to the delegate that the owner supplied.
 */
#include "colouring/screen/swatch_views.h"

#include "colouring/engine/layer_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Vantel::Painting::UI {

void ColorTemplates::Describe(Schema<ColorTemplates>& schema) {
  schema.Field("Colors", &ColorTemplates::Colors);
  schema.Field("rainbowSprite", &ColorTemplates::rainbowSprite);
  schema.Field("LightOverlayImage", &ColorTemplates::LightOverlayImage);
  schema.Field("ColorShadows", &ColorTemplates::ColorShadows);
  schema.Field("BaseColorShadows", &ColorTemplates::BaseColorShadows);
}

void BrushView::Describe(Schema<BrushView>& schema) {
  schema.Field("SelectedImage", &BrushView::SelectedImage);
  schema.Field("BrushIconImage", &BrushView::BrushIconImage);
}

void BrushView::Show(const LayerDescriptor& tool, Delegate<> onClick) {
  SelectedImage->sprite = tool.selectedIcon;
  BrushIconImage->sprite = tool.defaultIcon;
  // The handler is added to the button's list, so this is meant to be called once for each view.
  BrushIconImage->GetComponent<Button>()->onClick.Add(std::move(onClick));
}

void BrushView::SetSelected(bool selected) {
  // The two images take turns. The button sits on the plain icon, so a selected tool cannot be
  // clicked again until another is picked.
  SelectedImage->Object()->SetActive(selected);
  BrushIconImage->Object()->SetActive(!selected);
}

// The height follows the icon's own art while the width stays as laid out, so Show must have set
// the sprite by now.
void BrushView::Start() { GetRectTransform()->SetSize({GetRectTransform()->Size().x, BrushIconImage->NativeSize().y}); }

void ColorButtonView::Describe(Schema<ColorButtonView>& schema) {
  schema.Field("SelectedImage", &ColorButtonView::SelectedImage);
  schema.Field("ColorImage", &ColorButtonView::ColorImage);
  schema.Field("ColorBaseShadow", &ColorButtonView::ColorBaseShadow);
  schema.Field("ColorShadow", &ColorButtonView::ColorShadow);
  schema.Field("ColorLight", &ColorButtonView::ColorLight);
  schema.Field("ColorRainbow", &ColorButtonView::ColorRainbow);
}

void ColorButtonView::Prepare(const ColorTemplates& art, Delegate<> onClick) {
  SetSelected(false);
  ColorBaseShadow->sprite = art.BaseColorShadows;
  ColorShadow->sprite = art.ColorShadows;
  ColorLight->sprite = art.LightOverlayImage;
  ColorImage->GetComponent<Button>()->onClick.Add(std::move(onClick));
}

void ColorButtonView::ShowColor(const Color& color) { ColorImage->color = color; }

void ColorButtonView::ShowMagicColor(const ColorTemplates& art) {
  ColorRainbow->sprite = art.rainbowSprite;
  // Nothing here hides the rainbow again, so a view that shows the magic colour keeps showing it.
  ColorRainbow->Object()->SetActive(true);
}

void ColorButtonView::ShowThumbnail(const Shared<Texture>& thumbnail) {
  // The material is copied first, because setting a texture on a shared one would give every
  // swatch that uses it the same thumbnail.
  ColorImage->material = ColorImage->material->Copy();
  ColorImage->material->SetTexture("_Texture", thumbnail);
}

void ColorSwitchView::Describe(Schema<ColorSwitchView>& schema) {
  schema.Field("ButtonView", &ColorSwitchView::ButtonView);
}

}  // namespace Vantel::Painting::UI
