/*
 * Forwards two common sound requests to the registered audio service, looked up anew on each call,
 * and drops them silently without one.
 */
#include "core/audio/audio_service_interface.h"

#include "core/services/service_container.h"

namespace Vantel::Audio {

void PlaySystemSFX(SystemSFX sfx) {
  if (const auto audio = ServiceContainer::GetService<IAudioManagementService>()) audio->PlaySystemSFX(sfx);
}

void PlaySystemVO(const std::string& path) {
  if (const auto audio = ServiceContainer::GetService<IAudioManagementService>()) audio->PlaySystemVO(path);
}

}  // namespace Vantel::Audio
