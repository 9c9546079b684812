#include "core/dialogs/dialog_service_interface.h"

#include "core/services/service_container.h"

namespace Quorrin::UI {

bool ShowErrorDialog(DialogString text, Delegate<> onClosed) {
  const auto dialogs = ServiceContainer::GetService<IDialogService>();
  return dialogs && dialogs->ShowError(GetLocalisedString(text), {}, std::move(onClosed));
}

}  // namespace Quorrin::UI
