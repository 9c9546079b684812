#pragma once

#include <memory>
#include <string>

#include "core/messaging/simple_broadcast.h"
#include "platform/math/math.h"
#include "ui/navigation/menu_state.h"

// Scenes share no objects. The one that leaves queues these and then asks for the next, which takes those that concern
// it while it sets itself up. A message that nobody takes waits for a later scene.

namespace Vantel::UI::Common {

using Quorrin::Messaging::SimpleBroadcast;

/// Where a playset's camera was when colouring was opened.
struct CameraPositionBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "CameraPositionInfo";
  Vec3 cameraPosition;
};

/// The page to colour.
struct ColoringNavigationBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "ColoringNavigationInfo";
  std::string stickerID;
  std::string stickerColoringVO;  // empty when the page is opened from a playset
  bool isEng = false;             // Its voice line is English in every language.
};

struct SceneNavigationBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "SceneNavigationBroadcast";
  std::string fromScene;
};

/// The panel to open first.
struct MenuStateBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "MenuStateBroadcast";
  MenuState targetMenuState = MenuState::Invalid;
};

/// How the sticker book was left.
struct PlaysetStickerMenuBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "PlaysetStickerMenuBroadcast";
  std::string ipFilter;
  float ipMenuPosition = 0;  // of the strip of tabs, 0..1
  int stickerIndex = 0;
};

/// How the page browser was left.
struct MainColoringPageMenuBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "MainColoringPageMenuBroadcast";
  std::string ipFilter;
  float ipMenuPosition = 0;
  int coloringPageIndex = 0;  // the first tile in view
  std::string unlockedColoringPageId;
};

/// The playset to open.
struct PlaysetNavigationBroadcast final : SimpleBroadcast {
  static constexpr char channel[] = "PlaysetNavigationBroadcast";
  std::string prefabId;
};

class MessagingManagerHelper final {
 public:
  /// Queues a copy of the message on the channel of its class.
  template <class T>
  static void Queue(const T& message) {
    Queue(T::channel, std::make_shared<T>(message));
  }

  /// Takes the oldest message. None when it is of another class or, with a warning, when there is none.
  template <class T>
  static std::shared_ptr<T> DequeueMessage(const std::string& channelName = T::channel) {
    return std::dynamic_pointer_cast<T>(Dequeue(channelName, typeid(T)));
  }

  /// The oldest message, if there is one. Everything else on the channel is dropped.
  template <class T>
  static std::shared_ptr<T> TryGetMessageAndClear(const std::string& channelName = T::channel) {
    return std::dynamic_pointer_cast<T>(TakeAndClear(channelName, typeid(T)));
  }

 private:
  static void Queue(const std::string& channelName, std::shared_ptr<SimpleBroadcast> message);
  static std::shared_ptr<SimpleBroadcast> Dequeue(const std::string& channelName, const std::type_info& type);
  static std::shared_ptr<SimpleBroadcast> TakeAndClear(const std::string& channelName, const std::type_info& type);
};

}  // namespace Vantel::UI::Common
