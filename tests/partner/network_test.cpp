/*
 * Checks how OzzetNetwork talks to the account service: the form bodies, the login cookie, the
 * notice, and which answers count as good. SetUp gives each test a local server and an empty
 * scene; tests that send then wait with Settle or Await before checking the received forms, the
 * callbacks, the text on screen or the state in OzzetData. The last test sends nothing and just
 * builds addresses from the settings.
 */
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/net/ozzet_hosts.h"
#include "partner/net/ozzet_network.h"
#include "partner/partner_test.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "platform/device/device.h"
#include "platform/storage/localisation.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using namespace testing;
using Engine::Ref;

class AccountService : public PartnerTest {
 protected:
  void SetUp() override {
    PartnerTest::SetUp();
    UseServer();
    Start("TEST_Empty");
    network = OzzetNetwork::Get();
  }

  Ref<OzzetNetwork> network;
};

TEST_F(AccountService, LoginKeepsItsCookieUntilAnotherGoodLogin) {
  Localisation::SetLanguage("zh-TW");
  server.On("/loginbytoken", {.body = R"({"Code": 1001})", .headers = {{"Set-Cookie", "sid=1; Path=/"}}});
  network->SendLoginByToken("s3cret");
  EXPECT_TRUE(OzzetLoading::Visible());
  EXPECT_EQ(Await("/loginbytoken")[0].body, "token=s3cret");
  EXPECT_FALSE(OzzetLoading::Visible());
  EXPECT_EQ(server.Requests().back().target, "//?clang=zh-tw");

  // Code 1003 is no good login, so its sid=2 must not replace sid=1. The cookie goes back as it
  // came, with its Path part.
  server.On("/loginbytoken", {.body = R"({"Code": 1003, "Message": "Expired"})", .headers = {{"Set-Cookie", "sid=2"}}});
  network->SendLoginByToken("s3cret");
  Settle();
  Play("expect text Expired");
  network->SendConfirmCode("555", "+86");
  EXPECT_EQ(Await("/confirm-code")[0].Header("Cookie"), "sid=1; Path=/");
  EXPECT_FALSE(WasLogged("s3cret"));
}

TEST_F(AccountService, FormsHoldTheirFieldsInOrder) {
  // With an index of -1 the form has no index field; the empty question in SendFeedback is left
  // out in the same way.
  network->SendMyKid("Bo", "1", "2021", "3", -1);
  network->SendConfirmCode("555", "+86");
  network->SendMyAccount("555", "1234", "+86", "p&w");
  network->SendChangePassword("a", "b", "c");
  network->SendFeedback(2, "mute", "", "me");
  EXPECT_FALSE(network->SendNews(""));
  network->SendNews("key");
  for (const auto& [path, body] : {std::pair{"/my-kid", "name=Bo&sex=1&birthday=2021&face=3"},
                                   {"/confirm-code", "phone=555&area=%2B86"},
                                   {"/my-account", "phone=555&area=%2B86&phonecode=1234&password=p%26w"},
                                   {"/change-password", "currentpw=a&newpw=b&verifypw=c"},
                                   {"/feedback", "id=2&reason=mute&contact=me"},
                                   {"/news", "gamekey=key"}}) {
    EXPECT_EQ(Await(path)[0].body, body);
  }
}

TEST_F(AccountService, ASavedChildIsSelectedOnlyWhenTheAnswerListsIt) {
  std::vector<std::string> changes;
  OzzetNetwork::OnKidChange().Add({this, [&](const auto& name, const auto& face) { changes.push_back(name + face); }});
  // Index 0 points at Bo in the list of one; index 1 points past its end. The second answer must
  // neither report a change nor touch the selected name.
  for (const int index : {0, 1}) {
    server.On("/my-kid", {.body = fmt::format(R"({{"Code": 801, "KidIndex": {}, "KidFace": "3",
                                                 "Children": [{{"Name": "Bo", "Face": "3"}}]}})",
                                              index)});
    network->SendMyKid("Bo", "1", "2021", "3", index);
    Settle();
  }
  EXPECT_THAT(changes, ElementsAre("Bo3"));
  EXPECT_EQ(OzzetData::KidName, "Bo");
}

TEST_F(AccountService, OnlyAWholeGoodAnswerFromATrustedServerCounts) {
  std::vector<bool> answers;
  const auto send = [&] {
    const bool sent = network->SendFeedback(1, "why", "", "", {this, [&](bool ok) { answers.push_back(ok); }});
    Settle();
    return sent;
  };
  for (const Reply& reply : {Reply{.body = "thanks"}, {.body = "{err:3}"}, {.status = 500}}) {
    server.On("/feedback", reply);
    send();
  }
  // None of these servers may see the form: the connection has to be given up before anything is
  // sent, and the callback still gets false.
  for (const Certificate certificate : {Certificate::SelfSigned, Certificate::Expired, Certificate::OtherHost}) {
    const LoopbackServer impostor(certificate);
    Settings::Set("Ozzet.China.AccountAddress", impostor.Address());
    send();
    EXPECT_THAT(impostor.Requests(), IsEmpty());
  }
  // Offline the call itself returns false and the callback does not run, which is why there are
  // six answers for seven sends.
  Device::Given().reachability = Reachability::None;
  EXPECT_FALSE(send());
  EXPECT_THAT(answers, ElementsAre(true, false, false, false, false, false));
}

TEST_F(AccountService, TheCallerGoesOnAfterTheNoticeOrWithoutOne) {
  int done = 0;
  const auto ask = [&] {
    OzzetSDKHandler::Get()->GetNotice({this, [&] { ++done; }});
    EXPECT_FALSE(OzzetLoading::Visible());
    Settle();
  };
  // A notice with text holds the caller back until it is closed. An empty answer, or no support
  // address, lets it go on without a tap, so done ends at 1 + 1 + 1 = 3.
  server.On("/game-notice", {.body = "The servers rest on Sunday night."});
  ask();
  EXPECT_EQ(Await("/game-notice")[0].body, "Game=Tamberlo&Language=EN");
  Play("expect text Sunday\nshot notice");
  EXPECT_EQ(done, 0);
  Play("tap OzzetNotice/Close");
  EXPECT_EQ(done, 1);

  server.On("/game-notice", {});
  ask();
  Settings::Set("Ozzet.China.SupportAddress", "");
  ask();
  EXPECT_EQ(done, 3);
}

TEST_F(AccountService, HostsFollowTheEditionAndTheKindOfBuild) {
  using namespace OzzetHosts;
  Settings::Set("Ozzet.China.RelayHost", "relay.cn.test");
  Settings::Set("Ozzet.International.RelayHost", "relay.test");
  EXPECT_EQ(GameServer(GameService::Relay, "/a"), "https://relay.cn.test:16889/a");
  // Outside a release the game server address takes the international host with "test" in front,
  // relay.test becoming testrelay.test, while the privacy policy stays with the Chinese one. No
  // host is set here for the log service, so its address is empty.
  OzzetData::IsRelease = false;
  EXPECT_EQ(GameServer(GameService::Relay, "/a"), "https://testrelay.test:16889/a");
  EXPECT_EQ(OzzetNetwork::GetPrivacyPolicyUrl(), "https://testrelay.cn.test:16889/privacypolicy");
  EXPECT_EQ(GameServer(GameService::Log, "/a"), "");
}

}  // namespace
}  // namespace Ozzet
