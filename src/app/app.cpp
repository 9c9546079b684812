#include "app/app.h"

#include "app/types.h"
#include "platform/scene/scenes.h"

void StartApp(std::string_view firstScene) {
  AddAllTypes(Types());

  const std::vector<std::string> scenes = Scenes::Names();
  if (firstScene.empty() && !scenes.empty()) firstScene = scenes.front();
  if (!firstScene.empty()) Scenes::Load(firstScene);
  Scenes::RunRequestedLoads();
}
