#pragma once

#include "core/gate/age_gate_handler.h"
#include "core/services/singleton.h"

/// Creates and registers every service that lasts for the run, before the first scene loads. The order matters: each
/// service sets itself up as it is made, and may rely on those before it.
class GameLoader final : public Quorrin::Core::Singleton<GameLoader>, public Insights::IEventSystemOwner {
 public:
  /// Only the first call does anything.
  static void InitializeGameLoader();

  Ref<SceneObject> GetEventSystem() const override { return evSystem; }

 private:
  void OnInitialize() override;
  void ConfigureKonsole();
  void AppSetup();
  void OnActiveSceneChanged(const std::string& previous, const std::string& next);

  static inline bool SceneInitialized = false;
  Ref<SceneObject> evSystem;
};
