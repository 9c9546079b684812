/*
 * Native classes of the Android host are replaced here by scripted callbacks, and the fixture
 * joins them to the app and to a local HTTPS server. A fake registers itself under its class name,
 * notes down the calls that the bridge brings and answers from its table. On the network side,
 * settings lead the partner's requests to the server, frames run until the client is idle, and
 * then the requests that arrived are counted.
 */
#include "partner/partner_test.h"

#include "partner/core/ozzet_u.h"
#include "partner/net/ozzet_network.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace {

// Requests take real time, while the stepped clock races.
constexpr std::chrono::seconds kPatience(20);

std::string Spelled(const NativeValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "listener";
}

}  // namespace

FakeNativeClass::FakeNativeClass(std::string_view className) {
  NativeBridge::Register(className, [this](const std::string& method, const NativeArguments& arguments) {
    // A scripted failure throws before anything is recorded, so `calls` holds no trace of it.
    if (fails) throw std::runtime_error("no such method");
    std::vector<std::string> spelled;
    for (const NativeValue& argument : arguments) spelled.push_back(Spelled(argument));
    calls.push_back(method + "(" + Join(spelled, ", ") + ")");
    lastArguments = arguments;
    return answers[method];
  });
}

void PartnerTest::UseServer() {
  Device::Given().reachability = Reachability::LocalNetwork;
  for (const char* key : {"Ozzet.China.AccountAddress", "Ozzet.China.SupportAddress", "Ozzet.China.NewsImageAddress"}) {
    Settings::Set(key, server.Address());
  }
  for (const char* key : {"Ozzet.China.LoginHost", "Ozzet.China.LogHost", "Ozzet.China.RelayHost"}) {
    // These three settings take a host without its scheme, unlike the addresses above.
    Settings::Set(key, ReplaceAll(server.Address(""), "https://", ""));
  }
}

void PartnerTest::Settle() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Ozzet::OzzetNetwork::Get()->IsBusy()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    Frames();
  }
}

std::vector<SeenRequest> PartnerTest::Await(std::string_view path, size_t count) {
  Settle();
  std::vector<SeenRequest> seen = server.Requests(path);
  // Assertions that end a test need a function returning void, so a wrong count throws instead.
  // Callers may then index the result, as in `Await("/news")[0]`.
  if (seen.size() != count)
    throw std::runtime_error(fmt::format("{} requests at {}, not {}", seen.size(), path, count));
  return seen;
}

void PartnerTest::SdkSays(const std::string& handler, const std::string& text) {
  NativeBridge::SendToObject(Ozzet::OzzetU::kCallbackObject, handler, text);
  Frames();
}
