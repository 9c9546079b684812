/*
 * Login, recovery and logout are driven here by messages of a faked native SDK. The fixture
 * scripts what the host answers, attaches itself as the insights sink and starts the app, and the
 * tests then send messages through `SdkSays`. Results are read from `OzzetData`, from the token
 * store, from the sink and from the list of native calls, whose last entry shows the newest step.
 * Whatever the app should find at its start, such as a stored token or the server's address, must
 * be set before `Begin`. The last test runs without any fake host.
 */
#include "core/insights/insights_service.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/core/ozzet_u.h"
#include "partner/core/recover_token_store.h"
#include "partner/net/ozzet_network.h"
#include "partner/partner_test.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"

namespace Ozzet {
namespace {

using namespace testing;
using Vantel::Core::Insights::Attributes;

// `KidIndex` counts from 0, so 1 picks the second child, "Bo".
constexpr char kLoginMessage[] = R"({"Code": 1001, "Data": {"Account": "FB77", "Token": "s3cret", "SessionID": "s-1",
  "OpenID": "o-1", "KidIndex": 1, "KidFace": "4", "Children": [{"Name": "Ada"}, {"Name": "Bo"}]}})";

/// The app on an Android host, after consent.
class AndroidSession : public PartnerTest, public Vantel::Core::Insights::IInsightsSink {
 protected:
  // The answers and the sink come before the start, because the app already calls the SDK while it
  // starts: `init` is in the list as soon as this returns.
  void Begin() {
    sdk.answers = {{"isSupport", true}, {"getChannelName", "AppStore"}, {"getSubChannelName", "shop"}};
    Vantel::Core::Insights::VantelInsightsService::AttachSink(this);
    Play("device network LocalNetwork\npref ozzet_privacy 1\nstart TEST_Consent\nwait 0.1");
  }

  void SetInsightsProfile(const std::string&, std::int64_t) override {}
  void SetInsightsCustomDimension(int, const std::string&) override {}
  void SendInsightsEvent(const std::string& name, const Attributes& attributes, std::int64_t) override {
    // Other events are dropped, so a test can compare the whole list with the logins it expects.
    if (name == "Login") logins.push_back(attributes);
  }

  // As members, both fakes are registered before a test's body can start the app.
  FakeNativeClass sdk{NativeBridge::kActivity};
  FakeNativeClass agent{"OzzetAndroidUtilAgent"};
  std::vector<Attributes> logins;
};

TEST_F(AndroidSession, AStoredTokenLogsInSilentlyAndFailuresAreRetried) {
  RecoverTokenStore::Save("old");
  Begin();
  EXPECT_THAT(sdk.calls, Contains(MatchesRegex(R"(runExtMethod\(changeLanguage-[a-y]{16}, changeLanguage, en\))")));
  // `init` is the newest call, so the language was handed over before it.
  EXPECT_EQ(sdk.calls.back(),
            "init(gameServerClass=OzzetGameServer&game=Tamberlo&localtion=beijing&widget=hidden, false)");

  SdkSays("OnMessage", R"({"Code": 101})");
  Pass(0.2);
  EXPECT_THAT(sdk.calls, Contains(EndsWith("autoShowWidget, false)")));
  EXPECT_THAT(sdk.calls, Contains("recover(old)").Times(1));

  // The pauses give a retry time to happen before the next reply arrives. Both replies together
  // add one `recover` to the first.
  SdkSays("OnLogin", R"({"Code": 2})");
  Pass(0.5);
  SdkSays("OnLogin", R"({"Code": 3})");
  Pass(0.5);
  EXPECT_THAT(sdk.calls, Contains("recover(old)").Times(2)) << "A failure is retried, and a cancellation is not.";

  SdkSays("OnMessage", R"({"Code": 1003})");
  Pass(0.5);
  EXPECT_EQ(sdk.calls.back(), "login()");

  // The SDK may deliver the same login twice. The second must change nothing, so `startGame()` and
  // the insights event are each expected once.
  SdkSays("OnMessage", kLoginMessage);
  SdkSays("OnMessage", kLoginMessage);
  EXPECT_TRUE(OzzetData::IsLogin);
  EXPECT_EQ(OzzetData::KidName, "Bo");
  EXPECT_EQ(RecoverTokenStore::Load(), "s3cret");
  EXPECT_THAT(sdk.calls, Contains("startGame()").Times(1));
  EXPECT_THAT(logins, ElementsAre(Attributes{{"Channel", "AppStore"}, {"Kind", "facebook"}}));
}

TEST_F(AndroidSession, TheTokenIsNeverStoredOrLoggedInTheClear) {
  Begin();
  // Both handlers get a message cut off in the middle and one whose code is a string. That makes
  // four errors, and every one of these texts holds the token, which an error must not quote.
  for (const char* handler : {"OnMessage", "OnLogin"}) {
    SdkSays(handler, R"({"Code": 201, "Data": {"Token": "s3cret)");
    SdkSays(handler, R"({"Code": "s3cret"})");
  }
  EXPECT_THAT(TakeErrors(), SizeIs(4));
  EXPECT_FALSE(OzzetData::IsLogin);

  // A login that succeeds follows, so the search of the log covers the good path as well as the
  // failed ones.
  SdkSays("OnMessage", kLoginMessage);
  EXPECT_FALSE(WasLogged("s3cret"));
  EXPECT_THAT(Preferences::GetString("OzzetToken"), AllOf(Not(IsEmpty()), Not(HasSubstr("s3cret"))));
  using std::filesystem::perms;
  const FilePath key = Profile::Folder() / "OzzetToken.key";
  EXPECT_EQ(status(key).permissions(), perms::owner_read | perms::owner_write);

  ASSERT_TRUE(Files::WriteText(key, std::string(32, 'k')));
  EXPECT_EQ(RecoverTokenStore::Load(), "") << "Another profile's key opens nothing.";
}

TEST_F(AndroidSession, ANativeLoginCarriesItsSessionBetweenTwoMarkers) {
  Begin();
  // A session is taken only if something follows it in the list. In `a,uid=7,session=abc` nothing
  // does, and the result is empty; in `a,session=abc,uid=7` it is `abc`. The empty case runs
  // first, before a session has been set.
  for (const auto& [extension, session] : {std::pair{"a,uid=7,session=abc", ""}, {"a,session=abc,uid=7", "abc"}}) {
    SdkSays("OnLogin", fmt::format(R"({{"Code": 0, "Data": {{"RecoverToken": 42, "ChannelParam_Ozzet_GameKey": "k",
                                       "ChannelLoginExtention": "{}"}}}})",
                                   extension));
    EXPECT_EQ(OzzetData::SessionID, session);
  }
  // The token arrives as the number 42 and is kept as text.
  EXPECT_EQ(OzzetData::Token, "42");
}

TEST_F(AndroidSession, LogoutForgetsTheTokenTheCookieAndTheDeviceId) {
  UseServer();
  server.On("/", {.body = R"({"ozzetid": "c1"})"});
  server.On("/loginbytoken", {.body = R"({"Code": 1001})", .headers = {{"Set-Cookie", "sid=1"}}});
  Begin();
  SdkSays("OnMessage", kLoginMessage);
  // This request makes the server set its cookie, which gives the logout something to forget.
  OzzetNetwork::Get()->SendLoginByToken(OzzetData::Token);
  Settle();

  // A request to log out is merely passed on to the SDK. The app stays logged in through the reply
  // with code 2 and drops its session when 1601 arrives.
  SdkSays("OnFuncRequest", R"({"Code": 8, "Data": {"Func": "logout"}})");
  EXPECT_EQ(sdk.calls.back(), "logout()");
  SdkSays("OnLogout", R"({"Code": 2})");
  EXPECT_TRUE(OzzetData::IsLogin);

  SdkSays("OnMessage", R"({"Code": 1601})");
  EXPECT_FALSE(OzzetData::IsLogin);
  EXPECT_THAT((std::vector{OzzetData::Token, OzzetData::SessionID, Preferences::GetString("OzzetToken"),
                           Preferences::GetString("Ozzet.MemberData.ZorbelID")}),
              Each(IsEmpty()));
  Play("expect scene Splash_Plimo");
  // The cookie can be seen only in what is sent, so another request is made after the logout.
  OzzetNetwork::Get()->SendNews("key");
  EXPECT_EQ(Await("/news")[0].Header("Cookie"), "");
}

TEST_F(AndroidSession, NativeCallsKeepTheirArgumentsAndTheirFailuresToThemselves) {
  EXPECT_EQ(OzzetU::RunExtMethod("promotion", "").resultCode, OzzetUResult::RESULT_FAIL) << "Not initialised yet.";
  Begin();
  OzzetU::ShareScreen("a.png", "title", "words", "kind");
  // The fourth argument, "kind", is not passed on to the host.
  EXPECT_EQ(sdk.calls.back(), "shareScreen(a.png, title, words)");
  EXPECT_TRUE(OzzetU::IsOzzetChannel());
  // No answer is scripted for `runExtMethod` yet, so there is no result to parse and the call
  // reports a failure.
  EXPECT_EQ(OzzetU::RunExtMethod("countryCode", "").resultCode, OzzetUResult::RESULT_FAIL);
  sdk.answers["runExtMethod"] = R"({"resultCode": 0, "Text": "SG"})";
  EXPECT_EQ(OzzetU::RunExtMethod("countryCode", "").Text, "SG");

  OzzetSDKHandler::Get()->ShowAndroidDialog("Title", "Go on?", "Yes", "No", "Later");
  EXPECT_EQ(agent.calls.back(), "showAlertDialog(Activity, Title, Go on?, Yes, No, Later, listener)");
  // The listener is the last argument. Calling it plays the part of the host, which reports a
  // method name and the pressed button's text.
  std::get<NativeListener>(agent.lastArguments.back())("onDialogButtonClick", "Later");
  EXPECT_TRUE(WasLogged("onDialogButtonClick:Later"));

  sdk.fails = agent.fails = true;
  // The script still says true for `isSupport`, but the fake throws first. The wrapper has to turn
  // that into false and one logged error.
  EXPECT_FALSE(OzzetU::IsSupport("logout"));
  OzzetSDKHandler::Get()->OpenWebViewWithBar("https://example.test/");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("isSupport"), HasSubstr("Exception:no such method")));
}

TEST_F(AndroidSession, TheSettingsOfferALogoutAndAskFirst) {
  Preferences::SetInt("Ozzet.Tutorial.State", 19);
  Begin();
  SdkSays("OnMessage", kLoginMessage);
  Scenes::Load("SCN_MainMenu");
  Play(R"(
    include open_settings.steps
    tap Logout
    tap ButtonCancel
  )");
  // Cancelling is tried first, because the list of calls is not cleared and a `logout()` would
  // stay in it.
  EXPECT_THAT(sdk.calls, Not(Contains("logout()")));
  Play("tap Logout \n tap ButtonOk \n wait 0.1");
  EXPECT_THAT(sdk.calls, Contains("logout()"));
}

using OfflineSession = PartnerTest;

TEST_F(OfflineSession, NobodyIsLoggedInUnlessATokenIsStored) {
  Play("device network LocalNetwork\nstart TEST_Consent\ntap Agree\nwait 1");
  EXPECT_TRUE(OzzetData::IsInit);
  EXPECT_FALSE(OzzetData::IsLogin);
  EXPECT_FALSE(WasLogged("Ozzet request"));

  // With no native class behind it, recovering completes the login by itself after a moment and
  // stores a token.
  OzzetU::Recover("");
  Pass(0.5);
  EXPECT_TRUE(OzzetData::IsLogin);
  EXPECT_EQ(RecoverTokenStore::Load(), "580731");
}

}  // namespace
}  // namespace Ozzet
