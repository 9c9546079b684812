/*
 * Starts the app's real services for a test and offers a hook before the start and a tap on a
 * named object.
 */
#pragma once

#include "app/game_loader.h"
#include "app/types.h"
#include "core/core_test.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/preferences.h"

/// The app's services after their real start-up, with the tutorial finished and without any scene.
class ServicesTest : public CoreTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddAllTypes(Types());
    Preferences::SetInt(PlayerPrefKeys::TutotialState, 19);
    // Settings and resources must be in place here, because the services already use them while
    // starting.
    BeforeStart();
    GameLoader::InitializeGameLoader();
    Frames();
  }

  virtual void BeforeStart() {}

  void TapObject(std::string_view name) {
    // Lets new objects settle before their position is read.
    Frames();
    const Ref<SceneObject> object = FindObject(name);
    ASSERT_TRUE(object) << name;
    Tap(object->GetRectTransform()->WorldRect().Center());
  }
};
