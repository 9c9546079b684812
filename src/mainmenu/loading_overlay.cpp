/*
 * Shows the dialog service's loading overlay on construction and hides it on destruction, so a
 * task that holds one as a local covers the menu across its waits and early returns.
 */
#include "mainmenu/loading_overlay.h"

#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "platform/base/time.h"

namespace Vantel::UI::MainMenu {
namespace {

using namespace Quorrin::UI;

constexpr float kLeastLingerTime = 0.2f;

}  // namespace

LoadingOverlay::LoadingOverlay() : shownAt(Time::Now()) {
  ServiceContainer::GetService<IDialogService>()->ShowLoadingOverlay(GetLocalisedString(DialogString::InfoProcessing));
}

LoadingOverlay::~LoadingOverlay() {
  // Looked up afresh and tested, since the service may be gone by now.
  if (const auto dialogs = ServiceContainer::GetService<IDialogService>()) dialogs->HideLoadingOverlay();
}

float LoadingOverlay::LingerTime() const { return static_cast<float>(Time::Now() - shownAt) + kLeastLingerTime; }

}  // namespace Vantel::UI::MainMenu
