#include "partner/core/ozzet_u_interface.h"

#include <random>

#include "partner/core/ozzet_u.h"
#include "partner/core/read_record.h"
#include "platform/device/native_bridge.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using enum OzzetUResult;

/// Answers the lifecycle calls itself, inside the call, for a host without the native SDK.
class OzzetUInterfaceDefault final : public OzzetUInterface {
 public:
  std::string GetChannelName() override { return "appstore"; }
  std::string GetSubChannelName() override { return "appstore"; }
  bool IsSupport(Text method) override { return true; }
  OzzetUExtMethodReturn RunExtMethod(Text name, Text cmd_line_args) override { return {}; }

  std::vector<OzzetUExtMethod> GetExtMethodList() override {
    throw std::logic_error("The list of extension methods is not available without the native SDK.");
  }

  void Init(Text startupParams) override {
    if (const auto entity = OzzetU::getCallbackEntity()) entity->OnInit(RESULT_OK);
  }

  void Login() override {
    Engine::Log::Info("Show Login UI!");
    const OzzetUAccount account{.RecoverToken = Settings::Get("Ozzet.OfflineToken")};
    if (const auto entity = OzzetU::getCallbackEntity()) entity->OnLogin(RESULT_OK, &account);
  }

  void Recover(Text recover_token) override {
    const auto entity = OzzetU::getCallbackEntity();
    if (!entity) return;
    if (recover_token.empty())
      return entity->OnExtMethod(RESULT_OK, {.Code = static_cast<int>(ESDKErrorCode::NoToken)});
    entity->OnLogin(RESULT_OK, nullptr);
  }

  void Logout() override {
    if (const auto entity = OzzetU::getCallbackEntity()) entity->OnLogout(RESULT_OK);
  }
};

/// Calls the methods of the host's activity by name. A call that fails is logged, and gives its default.
class OzzetUInterfaceAndroid final : public OzzetUInterface {
 public:
  OzzetUInterfaceAndroid() { Engine::Log::Warning("OzzetUInterfaceAndroid: {}", NativeBridge::kActivity); }

  std::string GetChannelName() override { return SDKCall<std::string>("getChannelName"); }
  std::string GetSubChannelName() override { return SDKCall<std::string>("getSubChannelName"); }
  void Init(Text startupParams) override { SDKCall("init", {startupParams, false}); }
  void Login() override { SDKCall("login"); }
  void Recover(Text recover_token) override { SDKCall("recover", {recover_token}); }
  void Logout() override { SDKCall("logout"); }
  void ShareScreen(Text filepath, Text title, Text content, Text kind) override {
    SDKCall("shareScreen", {filepath, title, content});
  }
  void GetPlayerDetails() override { SDKCall("getPlayerDetails"); }
  void Exit(bool silent) override { SDKCall("exit", {silent}); }
  void Log(int action, Text key, int value, Text message) override { SDKCall("log", {action, key, value, message}); }
  void GetLogValue(Text key, int default_value) override { SDKCall("getLogValue", {key, default_value}); }
  void LogScreen(Text uiName) override { SDKCall("logScreen", {uiName}); }
  void LogEvent(int id, Text category, Text action, Text label, int value) override {
    SDKCall("logEvent", {id, category, action, label, value});
  }
  void StartGame() override { SDKCall("startGame"); }
  void StopGame() override { SDKCall("stopGame"); }
  void NotifyFuncRequestResult(Text func, Text id, Text result) override {
    SDKCall("notifyFuncRequestResult", {func, id, result});
  }
  bool IsSupport(Text method) override { return SDKCall<bool>("isSupport", {method}); }

  std::vector<OzzetUExtMethod> GetExtMethodList() override {
    using List = std::vector<OzzetUExtMethod>;
    const auto text = SDKCall<std::string>("getExtMethodList");
    return text.empty() ? List() : ReadRecord<List>(text, "the list of extension methods").value_or(List());
  }

  OzzetUExtMethodReturn RunExtMethod(Text name, Text cmd_line_args) override {
    const OzzetUExtMethodReturn failed{.resultCode = RESULT_FAIL, .Cookie = CreateCookie(name)};
    const auto text = SDKCall<std::string>("runExtMethod", {failed.Cookie, name, cmd_line_args});
    if (text.empty()) return failed;
    return ReadRecord<OzzetUExtMethodReturn>(text, "an extension method's answer").value_or(failed);
  }

 private:
  static constexpr int kCookieLetters = 16;

  template <class Answer = std::monostate>
  static Answer SDKCall(Text method, const NativeArguments& arguments = {}) {
    try {
      const NativeValue value = NativeBridge::Call(NativeBridge::kActivity, method, arguments);
      if (const Answer* answer = std::get_if<Answer>(&value)) return *answer;
    } catch (const std::exception& error) {
      Engine::Log::Error("The native call {} failed: {}", method, error.what());
    }
    return {};
  }

  std::string CreateCookie(Text prefix) {
    std::string cookie = prefix.empty() ? "" : prefix + "-";
    std::uniform_int_distribution<int> letter('a', 'y');
    for (int count = 0; count < kCookieLetters; ++count) cookie += static_cast<char>(letter(random));
    return cookie;
  }

  std::minstd_rand random{std::random_device()()};
};

}  // namespace

std::unique_ptr<OzzetUInterface> OzzetUInterface::ForThisHost() {
  if (NativeBridge::Has(NativeBridge::kActivity)) return std::make_unique<OzzetUInterfaceAndroid>();
  return std::make_unique<OzzetUInterfaceDefault>();
}

}  // namespace Ozzet
