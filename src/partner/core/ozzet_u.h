#pragma once

#include "partner/core/ozzet_u_types.h"
#include "platform/base/ref.h"

/// The one way to the partner's native SDK, or to its offline stand-in where the host has none. Before `initialize`
/// every operation does nothing, and answers empty, false or `RESULT_FAIL`. Main thread only.
namespace Ozzet::OzzetU {

/// The scene object to which the native SDK addresses its messages.
constexpr char kCallbackObject[] = "(OzzetUCallback)";

/// Only the first call counts: its entity receives all later answers.
void initialize(const Ref<OzzetUCallbackEntity>& entity);
bool IsInitialized();
Ref<OzzetUCallbackEntity> getCallbackEntity();

// These answer at once.
std::string GetChannelName();
std::string GetSubChannelName();
bool IsOzzetChannel();
bool IsSupport(const std::string& method);
bool IsWechatInstalled();
/// Throws `std::logic_error` on the offline stand-in.
std::vector<OzzetUExtMethod> GetExtMethodList();
OzzetUExtMethodReturn RunExtMethod(const std::string& name, const std::string& cmd_line_args);

// These answer through the entity, if at all.
void Init(const std::string& startupParams);
void Login();
void Recover(const std::string& recover_token);
void Logout();
void Exit(bool silent);
void ShareScreen(const std::string& filepath, const std::string& title, const std::string& content,
                 const std::string& kind);
void GetPlayerDetails();
void Log(int action, const std::string& key, int value, const std::string& message);
void GetLogValue(const std::string& key, int default_value);
void LogScreen(const std::string& uiName);
void LogEvent(int id, const std::string& category, const std::string& action, const std::string& label, int value);
void StartGame();
void StopGame();
void NotifyFuncRequestResult(const std::string& func, const std::string& id, const std::string& result);
void WXApiResp(int errCode, const std::string& code);

}  // namespace Ozzet::OzzetU
