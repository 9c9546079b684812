#pragma once

#include <string>

#include "core/links/url_parameters.h"
#include "core/services/singleton.h"

/// Turns a link into what the app does about it. A link that nobody listens for is lost.
class DeeplinkDispatcher final : public Component {
 public:
  enum class DeepLinkParameter { WhatsNew };

  void Dispatch(const std::string& url);

  IEventRegister<>& DeepLink_OpenWhatsNew() { return openWhatsNew; }
  /// For the overlay of a playset, which shows or hides itself. `DeepLink_Playset_Event` raises it.
  IEventRegister<>& DeepLinkTrigger_PlaySet_Event() { return playsetEvent; }
  void DeepLink_Playset_Event() { playsetEvent.Trigger(); }

  /// The main menu calls this when it starts. It runs `DeeplinkCallback` once, and lets through the link that
  /// started the app, which nobody would have heard earlier.
  void CheckDeepLinkCallback();

  /// Whether the active scene is one of the first two of the list.
  static bool checkSceneInSplash();
  static Task loadSceneAsync(std::string sceneName);
  /// As an error dialog.
  static void showDialog(const std::string& message);

  Delegate<> DeeplinkCallback;

 private:
  /// There is one action, and it stands for every value.
  static DeepLinkParameter convertParameter(const std::string& value) { return DeepLinkParameter::WhatsNew; }
  void whatsNewProcess();

  OzzetURLParameters sgurl;
  EventSlot<> openWhatsNew, playsetEvent;
};

/// Hands every link that opens the app to its dispatcher.
class DeepLinkService final : public Quorrin::Core::Singleton<DeepLinkService> {
 public:
  Ref<DeeplinkDispatcher> Dispatcher();

 private:
  void OnInitialize() override;
  void Instance_LinkActivated(const std::string& address);

  Ref<DeeplinkDispatcher> dispatcher;
};
