#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class CanvasGroup;
}

namespace Vantel::UI::Common {

/// Cross-fades between sibling panels of one screen.
class PanelGroupController final : public Component {
 public:
  static void Describe(Schema<PanelGroupController>& schema);

  void SetActivePanel(int index);

 private:
  void OnCreated() override;
  void Start() override { StartTask(ShowOnlyActivePanel()); }

  Task ShowOnlyActivePanel();
  Task Fade(Ref<CanvasGroup> panel, bool in);

  std::vector<Ref<CanvasGroup>> panels;
  float transitionTime = 0.3f;   // seconds
  Ref<CanvasGroup> activePanel;  // the first, unless set
};

}  // namespace Vantel::UI::Common
