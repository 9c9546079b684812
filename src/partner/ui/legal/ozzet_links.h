#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class Text;
}

namespace Ozzet {

/// A button that opens the cross-promotion page, and hides unless it `isOpen`.
class OzzetCrossPromotion final : public Component {
 public:
  static void Describe(Schema<OzzetCrossPromotion>& schema);
  void OnCrossPromotion();

 private:
  void Start() override;

  bool isOpen = false;
};

/// Makes a text of one line look like a link, with a row of underscores as wide as the text is at the start.
class OzzetUnderline final : public Component {
 public:
  static void Describe(Schema<OzzetUnderline>& schema);
  static void CreateLink(const Ref<Text>& text);

 private:
  void Start() override;

  Ref<Text> UnderlineText;
};

}  // namespace Ozzet
