#include "partner/core/ozzet_u.h"

#include <algorithm>

#include "partner/core/ozzet_u_callback.h"
#include "partner/core/ozzet_u_interface.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"

namespace Ozzet::OzzetU {
namespace {

using Text = OzzetUInterface::Text;

constexpr std::string_view kOwnChannels[] = {"ozzet", "appstore", "plimo", "plimo_cn"};

std::unique_ptr<OzzetUInterface> platform;  // none until `initialize`
Ref<OzzetUCallbackEntity> callbackEntity;

OzzetUInterface& Sdk() {
  static OzzetUInterface absent;
  return platform ? *platform : absent;
}

Ref<OzzetUCallback> FindOrMakeCallback() {
  if (const Ref<SceneObject> found = FindObject(kCallbackObject)) return found->GetComponent<OzzetUCallback>();
  const Ref<SceneObject> made = SceneObject::Create(kCallbackObject);
  made->KeepAcrossScenes();
  return made->AddComponent<OzzetUCallback>();
}

}  // namespace

void initialize(const Ref<OzzetUCallbackEntity>& entity) {
  if (IsInitialized()) return;
  std::unique_ptr<OzzetUInterface> made = OzzetUInterface::ForThisHost();
  Engine::Log::Warning("Callback->InitCallback");
  FindOrMakeCallback()->initialize(entity);
  callbackEntity = entity;
  platform = std::move(made);
}

bool IsInitialized() { return platform != nullptr; }
Ref<OzzetUCallbackEntity> getCallbackEntity() { return callbackEntity; }

std::string GetChannelName() { return Sdk().GetChannelName(); }
std::string GetSubChannelName() { return Sdk().GetSubChannelName(); }
bool IsOzzetChannel() { return std::ranges::count(kOwnChannels, ToLower(GetChannelName())) > 0; }
bool IsSupport(Text method) { return Sdk().IsSupport(method); }
bool IsWechatInstalled() { return Sdk().IsWechatInstalled(); }
std::vector<OzzetUExtMethod> GetExtMethodList() { return Sdk().GetExtMethodList(); }
OzzetUExtMethodReturn RunExtMethod(Text name, Text cmd_line_args) { return Sdk().RunExtMethod(name, cmd_line_args); }

void Init(Text startupParams) { Sdk().Init(startupParams); }
void Login() { Sdk().Login(); }
void Recover(Text recover_token) { Sdk().Recover(recover_token); }
void Logout() { Sdk().Logout(); }
void Exit(bool silent) { Sdk().Exit(silent); }
void ShareScreen(Text filepath, Text title, Text content, Text kind) {
  Sdk().ShareScreen(filepath, title, content, kind);
}
void GetPlayerDetails() { Sdk().GetPlayerDetails(); }
void Log(int action, Text key, int value, Text message) { Sdk().Log(action, key, value, message); }
void GetLogValue(Text key, int default_value) { Sdk().GetLogValue(key, default_value); }
void LogScreen(Text uiName) { Sdk().LogScreen(uiName); }
void LogEvent(int id, Text category, Text action, Text label, int value) {
  Sdk().LogEvent(id, category, action, label, value);
}
void StartGame() { Sdk().StartGame(); }
void StopGame() { Sdk().StopGame(); }
void NotifyFuncRequestResult(Text func, Text id, Text result) { Sdk().NotifyFuncRequestResult(func, id, result); }
void WXApiResp(int errCode, Text code) { Sdk().WXApiResp(errCode, code); }

}  // namespace Ozzet::OzzetU
