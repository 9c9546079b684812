#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Vantel::UI::Common {

/// The tab of one category of pages. The template "UI/CategoryTabs" is a row of all of them.
class IPButton final : public Component {
 public:
  static void Describe(Schema<IPButton>& schema);

  void Highlight() { SetHighlighted(true); }
  void UnHighlight() { SetHighlighted(false); }

  std::string IPFilterName;
  bool IsEng = false;  // Its pages speak English in every language.

 private:
  void OnCreated() override;
  void SetHighlighted(bool value);

  Ref<SceneObject> highlighter;
  bool isHighlighted = false;
};

}  // namespace Vantel::UI::Common
