#pragma once

#include "partner/core/ozzet_u_types.h"
#include "platform/scene/component.h"

namespace Ozzet {

/// Takes the native SDK's messages by name, updates `OzzetData` from them, and passes them on as records. A message
/// that cannot be read is dropped, and its text is never logged.
class OzzetUCallback final : public Component {
 public:
  static void Describe(Schema<OzzetUCallback>& schema);
  void initialize(const Ref<OzzetUCallbackEntity>& receiver) { entity = receiver; }

 private:
  // These take {"Code": an `OzzetUResult`, "Data": {...}}.
  template <void (OzzetUCallbackEntity::*Receive)(OzzetUResult)>
  void PassOnCode(const std::string& text);
  void OnLogin(const std::string& text);
  void OnPlayerDetails(const std::string& text);
  void OnState(const std::string& text);
  void OnDebugInfo(const std::string& text);
  void OnRemoteLogValue(const std::string& text);
  void OnExtMethod(const std::string& text);
  void OnShareScreen(const std::string& text);
  void OnFuncRequest(const std::string& text);

  void OnExitCancelled(const std::string& ignored) { entity->OnExitCancelled(); }
  /// Takes "errCode,code".
  void OnWeChatAuthResp(const std::string& text);
  /// Takes an `OzzetResponse`.
  void OnMessage(const std::string& message);
  void OnServerLogin(const OzzetMember& member);

  Ref<OzzetUCallbackEntity> entity;
};

}  // namespace Ozzet
