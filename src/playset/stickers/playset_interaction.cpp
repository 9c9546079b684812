/*
 * Keeps the shared record of who has the current gesture, and hands the playset's touchable layers
 * to the ray-cast service. Stickers and camera meet in that one static value.
 */
#include "playset/stickers/playset_interaction.h"

#include "core/input/raycast_services.h"
#include "core/services/service_container.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset {

bool StickerCameraInterface::IsUserMovingCamera() {
  return PlaysetInteraction::Type == InteractionType::PANNING || PlaysetInteraction::Type == InteractionType::PINCHING;
}

void StickerCameraInterface::SetStickerActionInProgress(bool inProgress) {
  // Overwrites whatever gesture stood there, so a camera movement no longer counts after either
  // call.
  PlaysetInteraction::Type = inProgress ? InteractionType::STICKER_ACTION : InteractionType::NONE;
}

void InteractableLayersSetup::Describe(Schema<InteractableLayersSetup>& schema) {
  schema.Field("interactiveLayers", &InteractableLayersSetup::interactiveLayers);
}

Task InteractableLayersSetup::Apply() {
  co_await NextFrame();
  const auto service = ServiceContainer::GetService<Quorrin::Inputs::IInputRaycastService>();
  // The mask is set on the concrete service, hence the cast from the interface.
  service.As<Core::Vantel_InputRaycastService>()->SetLayerMask(interactiveLayers);
}

}  // namespace Vantel::Playset
