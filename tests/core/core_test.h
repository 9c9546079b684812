#pragma once

#include <fmt/format.h>

#include "core/types.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

/// A running engine that knows this folder's types, without the app's start-up.
class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddCoreTypes(Types());
  }

  /// Replaces the scene list with empty scenes of these names.
  void ListScenes(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddResource("Scenes/" + name + ".scene", "[]");
    AddResource("Scenes/SceneList.json", fmt::format("[\"{}\"]", fmt::join(names, "\", \"")));
  }

  void LoadScene(const std::string& name) {
    Scenes::Load(name);
    Frames();
    ASSERT_EQ(Scenes::Active().Name(), name);
  }

  /// Unloads a scene, whichever is active.
  void ChangeScene() {
    ListScenes({"Before", "After"});
    if (Scenes::Active().Name().empty()) LoadScene("Before");
    LoadScene("After");
  }

  void PressKey(Key key) {
    for (const bool down : {true, false}) {
      Input::Feed::SetKey(key, down);
      Frames();
    }
  }

  /// A callback that adds a word to `calls`.
  Delegate<> Note(std::string word) {
    return {this, [this, word] { calls.push_back(word); }};
  }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
