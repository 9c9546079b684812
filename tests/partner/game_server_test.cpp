/*
 * Checks OzzetServer against a local server: the id request, the logs that depend on it, the
 * version answer with its announcement and activities, and the promotion address. Logs need an id,
 * so an unfinished or failed id request holds them back, while logins made offline are kept in a
 * preference until focus returns with a network. Tests let the requests finish with Settle or
 * Await before they look at what was received.
 */
#include "partner/net/ozzet_server.h"
#include "partner/net/ozzet_server_handler.h"
#include "partner/partner_test.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using namespace testing;
using Engine::Ref;
using namespace std::chrono_literals;

// Preference that keeps unsent logins, as a JSON list of a Date with its Times.
constexpr char kUnsent[] = "Ozzet.MemberData.LogSave";

class GameServer : public PartnerTest {
 protected:
  void SetUp() override {
    PartnerTest::SetUp();
    UseServer();
    // The ampersand shows how each place encodes the id: c1%26x in a form body or address, but
    // unchanged inside the JSON of a log.
    server.On("/fastozzetidget", {.body = R"({"ozzetid": "c1&x"})"});
    Start("TEST_Empty");
  }

  /// Each as "title data", without the members that all logs share.
  std::vector<std::string> Logs() {
    Settle();
    std::vector<std::string> logs;
    for (const SeenRequest& request : server.Requests("/logsave")) {
      Json data = *Json::Parse(request.Field("data"));
      for (const char* common : {"ozzetid", "equiptype", "channel", "savetime"}) data.Remove(common);
      logs.push_back(request.Field("title") + " " + data.Dump());
    }
    return logs;
  }

  void AnswerVersion(std::string body) {
    server.On("/versionget", {.body = std::move(body)});
    OzzetServer::Get()->GetOzzetVersionInfo();
    Settle();
  }
};

TEST_F(GameServer, RequestsWaitForOneIdWhichReplacesThatOfAnotherServer) {
  OzzetMemberInfo::SetOzzetId("a-foreign");
  const std::string made = OzzetServerHandler::timeStampTrans();
  // Sent before this server has given an id: the log has to wait and then carry c1&x, not the
  // foreign id set above.
  OzzetServer::Get()->SendLog(LogSave::ACTENTER, "7");

  EXPECT_EQ(Await("/fastozzetidget")[0].body, "gameid=vantel&equiptype=Android&channel=appstore&savetime=" + made);
  EXPECT_EQ(
      Await("/logsave")[0].Field("data"),
      R"({"ozzetid":"c1&x","equiptype":"Android","channel":"appstore","savetime":[")" + made + R"("],"actid":"7"})");
  EXPECT_THAT(Await("/versionget")[0].body,
              StartsWith("ozzetid=c1%26x&gameid=vantel&country=cn&channel=appstore&annver=&actver="
                         "&language=zh-Hans-CN&ver="));
  EXPECT_EQ(OzzetServer::Get()->GetCrossPromoUrl(),
            server.Address("/promotion?gameid=vantel&channel=appstore&ozzetid=c1%26x&language=en"));
}

TEST_F(GameServer, EachKindOfLogAddsItsFieldsOrIsRefused) {
  using enum LogSave;
  const Ref<OzzetServer> client = OzzetServer::Get();
  // Values are split at <::>: "7<::>12" gives actid 7 and drawid 12, while too few or too many
  // parts are refused with an error, as is ACTTIME before SetTimer. A second LOGIN and the empty
  // ADClick send nothing and log no error; the text given with ShareClick is ignored.
  const std::pair<LogSave, std::optional<std::string>> logs[] = {
      {LOGIN, {}},   {LOGIN, {}},    {INSTALL, {}}, {ACTDRAWOK, "7<::>12"}, {ACTDRAWOK, "7"},
      {ADClick, ""}, {ADSave, "ad"}, {ACTTIME, {}}, {ShareClick, "unused"}, {ACTDRAWDOWNLOAD, "1<::>2<::>3"}};
  for (const auto& [kind, data] : logs) client->SendLog(kind, data);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ACTDRAWOK"), HasSubstr("ACTTIME"), HasSubstr("ACTDRAWDOWNLOAD")));
  client->SetTimer();
  Pass(2.5);
  client->SendLog(ACTTIME);

  EXPECT_THAT(Logs(), UnorderedElementsAre("login {}", "install {}", R"(actdrawok {"actid":"7","drawid":"12"})",
                                           R"(adsave {"adlog":"ad"})", "shareclick {}",
                                           StartsWith(R"(acttime {"viewtime":"2.)")));
}

TEST_F(GameServer, OfflineLoginsAreKeptAndReplayedOnceAsOneLog) {
  // Two stamps from an earlier day are waiting. The offline login adds today's, and one log then
  // carries all three in savetime.
  Preferences::SetString(kUnsent, R"([{"Date":20200101,"Times":["1","2"]}])");
  Play("clock \"2026-03-09 10:00:00\"\ndevice network None");
  const std::string today = OzzetServerHandler::timeStampTrans();
  OzzetServer::Get()->SendLog(LogSave::LOGIN);
  OzzetServer::Get()->SendLog(LogSave::ShareClick);

  // The first return of focus with a network sends the kept logins; the second must find nothing
  // left to send.
  Play("focus off\ndevice network LocalNetwork\nfocus on\nfocus off\nfocus on");
  EXPECT_EQ(Await("/logsave")[0].Field("data"),
            R"({"ozzetid":"c1&x","equiptype":"Android","deviceid":null,"channel":"appstore","savetime":["1","2",")" +
                today + R"("]})");
  EXPECT_EQ(Preferences::GetString(kUnsent), "");
}

TEST_F(GameServer, AFailedIdRequestIsMadeAgainByTheNextLog) {
  Preferences::SetString(kUnsent, "[damaged");
  server.On("/fastozzetidget", {.status = 503});
  OzzetServer::Get()->SendLog(LogSave::LOGIN);
  // The login is held back, not dropped: it goes out together with the next log, whose id request
  // succeeds.
  EXPECT_THAT(Logs(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unsent logins"), HasSubstr("no id")));

  server.On("/fastozzetidget", {.body = R"({"ozzetid": "c2"})"});
  OzzetServer::Get()->SendLog(LogSave::ShareClick);
  EXPECT_THAT(Logs(), UnorderedElementsAre("login {}", "shareclick {}"));
}

TEST_F(GameServer, OnlyANewAnnouncementWithItsTextsCountsAsNotShown) {
  const Ref<OzzetServer> client = OzzetServer::Get();
  Settle();
  int activities = 0;
  client->GetActivityInfo = {this, [&] { ++activities; }};
  const std::string first = R"({"annver": "1", "annInfo": {"en": "Hi", "zh_cn": "你好", "zh_tw": "哈囉"},
                                "promotionopen": 1, "actver": ["3"], "actinfo": {"a": 1}, "actid": ["9"]})";
  // Marks the announcement as already shown. A new version with all three texts must undo this,
  // which is why ShowNewAnnouncement is false next, and true later when nothing complete and new
  // has come.
  Preferences::SetInt("OzzetShowNotice", 1);
  AnswerVersion(first);
  EXPECT_FALSE(client->ShowNewAnnouncement());
  EXPECT_EQ(client->GetAnnouncementContent(), R"({"zh_cn":"你好","zh_tw":"哈囉","en":"Hi"})");
  EXPECT_TRUE(client->IsOpenPromotion());
  EXPECT_EQ(client->GetActivityContents().value().actinfo, R"({"a":1})");

  Preferences::SetInt("OzzetShowNotice", 1);
  AnswerVersion(first);
  EXPECT_EQ(server.Requests().back().Field("actver"), R"(["3"])");
  // Version 2 lacks the zh_tw text, so its content is stored but does not count as not shown. It
  // also has no promotionopen, which closes the promotion, and repeats actver 3, so the activity
  // callback has run just for the first answer.
  AnswerVersion(R"({"annver": "2", "annInfo": {"en": "Half", "zh_cn": "半"}, "actver": ["3"]})");
  EXPECT_TRUE(client->ShowNewAnnouncement());
  EXPECT_THAT(client->GetAnnouncementContent(), HasSubstr("Half"));
  EXPECT_FALSE(client->IsOpenPromotion());
  EXPECT_EQ(activities, 1);
}

TEST_F(GameServer, TheServersAnnouncementOpensOnTheHomePanel) {
  server.On("/versionget", {.body = R"({"annver": 1, "annInfo": {"en": "Puffins", "zh_cn": "鸟", "zh_tw": "鳥"}})"});
  Preferences::SetInt("Ozzet.Tutorial.State", 19);
  OzzetServer::Get();
  // Lets the version answer come in before the scene loads, so the home panel starts with the
  // announcement known.
  Settle();
  Scenes::Load("SCN_MainMenu");
  Play("expect text Puffins\nexpect pref OzzetShowNotice 1");
}

TEST_F(GameServer, ThePromotionButtonShowsWhenOpenAndNeedsANetwork) {
  Make(R"({ "Canvas": {}, "children": [{ "size": [200, 200], "Image": {}, "Button": {}, "copies": [
    { "name": "Open", "OzzetCrossPromotion": { "isOpen": true } }, { "name": "Shut", "OzzetCrossPromotion": {} } ] }] })");
  OzzetServer::Get();
  Settle();
  Play(R"(
    expect no object Shut
    tap Open
    expect address /promotion?gameid=vantel
    device network None
    tap Open
    expect text internet
  )");
  EXPECT_THAT(Device::OpenedAddresses(), SizeIs(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no internet")));
}

TEST_F(GameServer, WithoutAGameIdNothingIsSent) {
  Settings::Set("Ozzet.GameId", "");
  OzzetServer::Get()->SendLog(LogSave::LOGIN);
  OzzetServer::Get()->GetOzzetId();
  Play("focus off\nfocus on");
  EXPECT_TRUE(OzzetServer::Get()->ShowNewAnnouncement());
  EXPECT_EQ(OzzetServer::Get()->GetCrossPromoUrl(), "");
  Await("", 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("didn't set GameId")));
}

TEST_F(GameServer, TimeStampsAndVersionsHaveTheServersForm) {
  constexpr auto kNow = 1'800'000'000'000ms;
  Time::SetWallClock(std::chrono::system_clock::time_point(kNow));
  // Stamps are shifted to UTC+8 by whole hours. An offset of 330 minutes counts as 5 hours, so 3
  // are added; -300 minutes gives 8 + 5 = 13.
  for (const auto& [offset, shift] : {std::pair{480min, 0h}, {0min, 8h}, {330min, 3h}, {-300min, 13h}}) {
    Device::Given().utcOffset = offset;
    EXPECT_EQ(OzzetServerHandler::timeStampTrans(), std::to_string((kNow + shift).count()));
  }
  // Parts after the first are padded to two digits and the dots dropped: 3.0.12 becomes 3, 00, 12.
  // A version with other characters in it stays as it is.
  for (const auto& [version, digits] : {std::pair{"3.0.12", "30012"}, {"3", "3"}, {"1.2-beta", "1.2-beta"}}) {
    EXPECT_EQ(OzzetServer::getVersionString(version), digits);
  }
}

}  // namespace
}  // namespace Ozzet
