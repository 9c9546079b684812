#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Image;
class Material;
class Sprite;
class Texture;
}  // namespace Engine

/// Shows one of the three variants of an element, when it is told to.
class LanguageSwitch final : public Component {
 public:
  static void Describe(Schema<LanguageSwitch>& schema);

  /// A code other than exactly "en-US", "zh-TW" or "zh-CN" logs an error, and shows none.
  void setlanguage(const std::string& item);
  /// Hides all three.
  void reset();

 private:
  Ref<SceneObject> language_en, language_tw, language_cn;
};

/// Gives an image the current language's sprite, each time it is enabled.
class SwitchSpriteByLanguage final : public Component {
 public:
  static void Describe(Schema<SwitchSpriteByLanguage>& schema);

 private:
  void OnEnabled() override;

  Ref<Image> _image;                   // this object's own, when it is left out
  std::vector<Shared<Sprite>> images;  // English, traditional Chinese, simplified Chinese
};

/// Gives a material the current language's texture, once, at the start.
class SwitchMaterialTextureByLanguage final : public Component {
 public:
  static void Describe(Schema<SwitchMaterialTextureByLanguage>& schema);

 private:
  void Start() override;

  Shared<Material> _material;               // that of this object's renderer, when it is left out
  std::vector<Shared<Texture>> texture2Ds;  // simplified Chinese, every other language
};
