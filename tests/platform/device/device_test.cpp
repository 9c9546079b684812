/*
 * Exercises what the program asks of the device: time, addresses, language, links and native
 * calls. Each test sets the device's state through `Device::Given()` or feeds in an event, then
 * checks what the program sees. Links and messages from the native side are handed over in later
 * frames, so those tests run `Frames` before they look for the result.
 */
#include "platform/device/device.h"

#include "platform/device/date_time.h"
#include "platform/device/deep_links.h"
#include "platform/device/native_bridge.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using OnDevice = EngineTest;

TEST_F(OnDevice, LocalTimeFollowsTheWallClockAndTheZone) {
  Device::Given().utcOffset = -(5h + 30min);
  // The clock is set in UTC: 05:29:59 less 5:30 is 23:59:59 on the day before, so day, year and
  // weekday must all come from local time. 2024 is a leap year, hence day 366, and weekdays count
  // from Sunday as 0.
  Time::SetWallClock(std::chrono::sys_days(2025y / 1 / 1) + 5h + 29min + 59s);
  const DateTime before = DateTime::Now();
  EXPECT_EQ(before.ToText(), "2024-12-31 23:59:59");
  EXPECT_EQ(before.DayOfYear(), 366);
  EXPECT_EQ(before.Weekday(), 2);
  EXPECT_EQ((before + 250ms).ToXml(), "2024-12-31T23:59:59.25-05:30");
  EXPECT_EQ(DateTime::Parse((before + 250ms).ToXml()), before + 250ms);
  EXPECT_EQ(DateTime::Parse("2025-01-01T05:29:59Z"), before);
  // Two seconds carry local time past midnight, and `Today` has no time of day.
  Pass(2);
  EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 1));

  // Ticks are 100 nanoseconds long and count from the start of year 1.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Parse(DateTime().ToXml()), DateTime() - 1h);
  for (const char* text : {"", "soon", "2025-02-30 00:00:00", "2025-01-01 24:00:00", "2025-01-01T00:00:00+1"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(OnDevice, LocalTimeKnowsOfSummerTime) {
  // Without a given offset the zone comes from the system, and `tzset` makes the C library take up
  // the new `TZ`.
  Device::Given().utcOffset.reset();
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToXml(), "2026-03-29T01:30:00+01:00");
  // On this day clocks go from 2:00 straight to 3:00, so 3:30 is two hours ahead of UTC, where
  // 1:30 was one hour ahead.
  EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUtc(), DateTime(2026, 3, 29, 1, 30));
}

TEST_F(OnDevice, OnlyAddressesAreOpened) {
  // Only the first has a scheme. It is passed on as written, with `$(id)` unexpanded. The others
  // look like options or paths, or are empty, and "-x:y" is refused despite its colon.
  for (const char* text : {"mailto:a@b.invalid?subject=$(id)", "--help", "/etc/passwd", "-x:y", ""})
    Device::OpenAddress(text);
  EXPECT_THAT(Device::OpenedAddresses(), ElementsAre("mailto:a@b.invalid?subject=$(id)"));
}

TEST_F(OnDevice, TextsFollowTheDeviceUntilALanguageIsChosen) {
  AddResource("Localisation/Texts.json",
              R"({"Yes": {"en-US": "Yes!", "zh-TW": "是"}, "Paint": {"en-US": "Paint {0} in {1}, {0}! {2} {x}"}})");
  Device::Given().language = SystemLanguage::ChineseTraditional;
  EXPECT_EQ(Localisation::Translate("Yes"), "是");
  // Keys are case-sensitive, and an unknown key is returned as its own text.
  EXPECT_EQ(Localisation::Translate("yes"), "yes");
  // Placeholders are filled in one pass, and those without a value stay.
  EXPECT_EQ(Localisation::Translate("Paint", {"{1}", "red"}), "Paint {1} in red, {1}! {2} {x}");

  std::string shown;
  Localisation::Changed().Add({this, [&] { shown = Localisation::Translate("Yes"); }});
  // The code is matched without regard to case and stored in its usual spelling. "Yes" has no
  // zh-CN text, so en-US stands in. The listener runs inside this call and already sees the new
  // language.
  Localisation::SetLanguage("ZH-cn");
  EXPECT_EQ(Localisation::CurrentCode(), "zh-CN");
  EXPECT_EQ(shown, "Yes!");
}

TEST_F(OnDevice, LinksWaitUntilTheyCanBeHeard) {
  std::vector<std::string> heard;
  DeepLinks::SetOpeningLink("vantel://opening");
  DeepLinks::Open("vantel://early");
  Frames();
  // The early link was kept through a frame without a listener. The opening link came first but is
  // held until it is released, so it is heard last.
  DeepLinks::Listen({this, [&](const std::string& link) { heard.push_back(link); }});
  Frames();
  EXPECT_THAT(heard, ElementsAre("vantel://early"));
  DeepLinks::ReleaseOpeningLink();
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("vantel://early", "vantel://opening"));
}

struct Inbox final : Component {
  // Messages find a method by the name it is given here.
  static void Describe(Schema<Inbox>& schema) { schema.Method("OnInit", &Inbox::OnInit); }
  void OnInit(const std::string& text) { received = text; }

  std::string received;
};

TEST_F(OnDevice, TheNativeSideIsCalledByNameAndAnswersInALaterFrame) {
  EXPECT_THROW(NativeBridge::Call(NativeBridge::kActivity, "init"), std::runtime_error);

  Types().Add<Inbox>();
  const Ref<Inbox> inbox = SceneObject::Create("(inbox)")->AddComponent<Inbox>();
  NativeBridge::Register(NativeBridge::kActivity, [](const std::string&, const NativeArguments& arguments) {
    NativeBridge::SendToObject("(inbox)", "OnInit", std::get<std::string>(arguments.at(0)));
    // No method has this name. That is reported as an error when the message is delivered and does
    // not throw into the handler.
    NativeBridge::SendToObject("(inbox)", "OnNothing", "");
    return NativeValue(true);
  });
  EXPECT_TRUE(std::get<bool>(NativeBridge::Call(NativeBridge::kActivity, "init", {"hello", false})));
  // The handler has already run inside `Call`, but what it sent waits for the next frame.
  EXPECT_EQ(inbox->received, "");
  Frames();
  EXPECT_EQ(inbox->received, "hello");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("OnNothing")));
}

}  // namespace
