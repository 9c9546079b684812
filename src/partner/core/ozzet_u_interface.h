#pragma once

#include <memory>

#include "partner/core/ozzet_u_types.h"

namespace Ozzet {

/// One platform's form of the native SDK; `OzzetU` describes the operations. By itself it is no SDK at all: it does
/// nothing, and answers empty, false or `RESULT_FAIL`.
class OzzetUInterface {
 public:
  using Text = const std::string&;

  /// The Android form where the host has an activity, else the offline one.
  static std::unique_ptr<OzzetUInterface> ForThisHost();

  virtual ~OzzetUInterface() = default;

  virtual std::string GetChannelName() { return {}; }
  virtual std::string GetSubChannelName() { return {}; }
  virtual void Init(Text startupParams) {}
  virtual void Login() {}
  virtual void Recover(Text recover_token) {}
  virtual void Logout() {}
  virtual void ShareScreen(Text filepath, Text title, Text content, Text kind) {}
  virtual void GetPlayerDetails() {}
  virtual void Exit(bool silent) {}
  virtual void Log(int action, Text key, int value, Text message) {}
  virtual void GetLogValue(Text key, int default_value) {}
  virtual void LogScreen(Text uiName) {}
  virtual void LogEvent(int id, Text category, Text action, Text label, int value) {}
  virtual void StartGame() {}
  virtual void StopGame() {}
  virtual std::vector<OzzetUExtMethod> GetExtMethodList() { return {}; }
  virtual OzzetUExtMethodReturn RunExtMethod(Text name, Text cmd_line_args) {
    return {.resultCode = OzzetUResult::RESULT_FAIL};
  }
  virtual void NotifyFuncRequestResult(Text func, Text id, Text result) {}
  virtual void WXApiResp(int errCode, Text code) {}
  virtual bool IsWechatInstalled() { return false; }
  virtual bool IsSupport(Text method) { return false; }
};

}  // namespace Ozzet
