#include "core/types.h"

#include "core/audio/audio_types.h"
#include "core/console/console_view.h"
#include "core/input/hardware_button_services.h"
#include "core/services/service_updater.h"
#include "core/tutorial/tutorial.h"
#include "platform/scene/schema.h"

void AddCoreTypes(TypeList& types) {
  AddAudioTypes(types);
  types.Add<Quorrin::Core::ServiceUpdater, Ozzet::Tutorial::Tutorial, Quorrin::UI::ConsoleView>();
  types.Add<Quorrin::Inputs::HardwareButtonService, Vantel::Inputs::VantelHardwareButtonService,
            Ozzet::Inputs::OzzetHardwareButtonService>();
}
