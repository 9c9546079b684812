/*
 * Registers the types, then creates the services, and only then loads a scene, so that both are
 * there when its objects are built. With neither a name nor a listed scene, no load is asked for.
 */
#include "app/app.h"

#include "app/game_loader.h"
#include "app/types.h"
#include "core/configuration/configuration_serializer.h"
#include "platform/scene/scenes.h"

void StartApp(std::string_view firstScene) {
  AddAllTypes(Types());
  GameLoader::InitializeGameLoader();

  const std::vector<std::string> scenes = Scenes::Names();
  if (firstScene.empty() && !scenes.empty()) firstScene = scenes.front();
  if (!firstScene.empty()) Scenes::Load(firstScene);
  Scenes::RunRequestedLoads();
}

std::vector<std::string> BuildDescriptionKeys() {
  std::vector<std::string> keys;
  const auto description =
      Quorrin::Configuration::Local::ConfigurationSerializer::LoadFromResources("Data/Config/AppConfig");
  for (const auto& [key, value] : description.Items()) keys.push_back(key);
  return keys;
}
