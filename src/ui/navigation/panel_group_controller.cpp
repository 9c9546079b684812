/*
 * Switches between panels by running two fade tasks side by side, one out and one in. Both compare
 * their panel with activePanel after each frame, so that field decides which fades may go on.
 */
#include "ui/navigation/panel_group_controller.h"

#include "core/audio/audio_service_interface.h"
#include "platform/canvas/canvas_component.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::Common {

void PanelGroupController::Describe(Schema<PanelGroupController>& schema) {
  schema.Field("panels", &PanelGroupController::panels);
  schema.Field("transitionTime", &PanelGroupController::transitionTime);
  schema.Field("activePanel", &PanelGroupController::activePanel);
  schema.Method("SetActivePanel", &PanelGroupController::SetActivePanel);
}

void PanelGroupController::OnCreated() {
  if (!activePanel) activePanel = panels.at(0);
}

void PanelGroupController::SetActivePanel(int index) {
  // An index out of range throws here, before anything has changed, which is why the next line can
  // index without a check.
  if (panels.at(index) == activePanel) return;
  // The exchange installs the new panel before either fade starts, since a fade gives up when
  // activePanel disagrees with its direction.
  StartTask(Fade(std::exchange(activePanel, panels[index]), /*in=*/false));
  StartTask(Fade(activePanel, /*in=*/true));
  Audio::PlaySystemSFX(Audio::SystemSFX::UI_Button_Press);
}

Task PanelGroupController::ShowOnlyActivePanel() {
  co_await NextFrame();
  for (const Ref<CanvasGroup>& panel : panels) panel->Object()->SetActive(panel == activePanel);
}

Task PanelGroupController::Fade(Ref<CanvasGroup> panel, bool in) {
  if (in) {
    panel->Object()->SetActive(true);
  } else {
    panel->interactable = false;
  }
  // Starting from the present alpha lets a reversed fade go on from where the other stopped,
  // without a jump.
  const float from = panel->alpha;
  const float to = in ? 1 : 0;
  for (float time = 0; time < transitionTime; time += Time::Delta()) {
    panel->alpha = Lerp(from, to, time / transitionTime);
    co_await NextFrame();
    // A quick change back has started the opposite fade, which must have the last word.
    if ((panel == activePanel) != in) co_return;
  }
  // The loop ends short of the full value, so it is set here. With a transitionTime of 0 the loop,
  // and its division, is skipped.
  panel->alpha = to;
  panel->interactable = in;
  panel->blocksPointer = in;
  panel->Object()->SetActive(in);
}

}  // namespace Vantel::UI::Common
