/*
 * Three components that fit an object's look to a language code: one shows one of three objects,
 * one picks a sprite and one a texture. The first is handed the code by its caller. The others
 * read the current one, on being enabled and at the start respectively, so they do not follow a
 * change made while they are running.
 */
#include "core/language/language_variants.h"

#include "platform/canvas/image.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

void LanguageSwitch::Describe(Schema<LanguageSwitch>& schema) {
  schema.Field("language_en", &LanguageSwitch::language_en);
  schema.Field("language_tw", &LanguageSwitch::language_tw);
  schema.Field("language_cn", &LanguageSwitch::language_cn);
}

void LanguageSwitch::setlanguage(const std::string& item) {
  // Hides all three first, so an unknown code leaves none visible.
  reset();
  if (item == "zh-CN") return language_cn->SetActive(true);
  if (item == "zh-TW") return language_tw->SetActive(true);
  if (item == "en-US") return language_en->SetActive(true);
  Log::Error("Ozzet - Can't get current language!!");
}

void LanguageSwitch::reset() {
  for (const Ref<SceneObject>& variant : {language_en, language_tw, language_cn}) variant->SetActive(false);
}

void SwitchSpriteByLanguage::Describe(Schema<SwitchSpriteByLanguage>& schema) {
  schema.Field("_image", &SwitchSpriteByLanguage::_image);
  schema.Field("images", &SwitchSpriteByLanguage::images);
}

void SwitchSpriteByLanguage::OnEnabled() {
  if (!_image) _image = GetComponent<Image>();
  if (!_image) return;
  const std::string code = Localisation::CurrentCode();
  Log::Info("Language Code : {}", code);
  // The order of `images` is fixed: 1 for zh-TW, 2 for zh-CN and 0 for any other language.
  _image->sprite = images.at(code == "zh-TW" ? 1 : code == "zh-CN" ? 2 : 0);
}

void SwitchMaterialTextureByLanguage::Describe(Schema<SwitchMaterialTextureByLanguage>& schema) {
  schema.Field("_material", &SwitchMaterialTextureByLanguage::_material);
  schema.Field("texture2Ds", &SwitchMaterialTextureByLanguage::texture2Ds);
}

void SwitchMaterialTextureByLanguage::Start() {
  if (!_material) _material = GetComponent<Renderer>()->OwnMaterial();
  // The order differs from that of the sprites: 0 is for zh-CN, and 1 serves all others, zh-TW
  // included.
  _material->SetMainTexture(texture2Ds.at(Localisation::CurrentCode() == "zh-CN" ? 0 : 1));
}
