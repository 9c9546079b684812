#pragma once

#include <gmock/gmock.h>

#include <map>

#include "journey/app_test.h"
#include "platform/device/native_bridge.h"
#include "support/loopback_server.h"

/// A class of the Android host that records its calls, and answers by a script.
class FakeNativeClass final {
 public:
  explicit FakeNativeClass(std::string_view className);

  /// Each as "method(argument, argument)".
  std::vector<std::string> calls;
  NativeArguments lastArguments;
  /// By method. One that is not listed answers nothing.
  std::map<std::string, NativeValue> answers;
  bool fails = false;
};

/// The whole app, with the partner's services on one HTTPS server.
class PartnerTest : public AppTest {
 protected:
  /// Points every host of the settings at `server`. Call it before `Start`.
  void UseServer();
  /// Settles, and gives the requests at the path. It ends the test unless there are just so many.
  std::vector<SeenRequest> Await(std::string_view path, size_t count = 1);
  /// Runs frames until no request of the partner's client is running.
  void Settle();
  /// A message of the native SDK, delivered.
  void SdkSays(const std::string& handler, const std::string& text);

  LoopbackServer server{Certificate::Trusted};
};
