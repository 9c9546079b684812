#include "app/app.h"

#include "app/game_loader.h"
#include "app/types.h"
#include "platform/scene/scenes.h"

void StartApp(std::string_view firstScene) {
  AddAllTypes(Types());
  GameLoader::InitializeGameLoader();

  const std::vector<std::string> scenes = Scenes::Names();
  if (firstScene.empty() && !scenes.empty()) firstScene = scenes.front();
  if (!firstScene.empty()) Scenes::Load(firstScene);
  Scenes::RunRequestedLoads();
}
