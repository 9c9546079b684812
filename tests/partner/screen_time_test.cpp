/*
 * The limit on play time is run through the whole app on a clock that the tests set or skip
 * forward. A test stores its `RestTime_` preferences first and then starts the app, which reads
 * them on the way up. After that it moves the time to either side of an expected change and looks
 * at the rest screen, the log or the stored keys. Several expectations rest on the defaults of 15
 * minutes of play and 3 of rest.
 */
#include "journey/app_test.h"
#include "partner/ui/screen_time/ozzet_rest.h"
#include "partner/ui/screen_time/ozzet_time_data.h"
#include "partner/ui/screen_time/ui_parental_lock.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/storage/preferences.h"

namespace Ozzet {
namespace {

using namespace std::chrono_literals;

class ScreenTime : public AppTest {
 protected:
  /// Starts on Monday, 9 March 2026.
  void StartAt(std::string_view time) { Play(fmt::format("clock \"2026-03-09 {}\"\nstart TEST_Empty", time)); }

  // Rounding up lands at the moment or just after it, not before: 299.2 seconds left become a skip
  // of 300.
  void SkipTo(DateTime moment) { Play(fmt::format("skip {}", std::ceil(TotalSeconds(moment - DateTime::Now())))); }
  void SkipTo(int hour, int minute, int second = 0) { SkipTo(DateTime(2026, 3, 9, hour, minute, second)); }

  static void StoreNight(std::string_view start, std::string_view end) {
    Preferences::SetInt("RestTime_BR_SleepingReminder", 1);
    Preferences::SetString("RestTime_BR_SleepStart", start);
    Preferences::SetString("RestTime_BR_SleepEnd", end);
  }
};

TEST_F(ScreenTime, ANewProfileHasNoLimit) {
  StartAt("10:00:00");
  EXPECT_FALSE(WasLogged("add timer"));
  EXPECT_FALSE(OzzetTimeData::HasStoredSettings());
}

TEST_F(ScreenTime, MissingAndUnreadableKeysGetTheirDefaults) {
  Preferences::SetInt("RestTime_TC7_PlayTime", 60);
  Preferences::SetString("RestTime_BR_SleepStart", "bedtime");
  Preferences::SetString("RestTime_BR_Lunch", "2026-03-09 11:30:00");
  StartAt("10:00:00");
  // "bedtime" is no date, so its key is logged and the default of 21:00 takes its place. The
  // readable lunch time of 11:30 is kept.
  EXPECT_TRUE(WasLogged("RestTime_BR_SleepStart"));

  // Entry 1 is Monday, the day of the test. The remaining time is stored in whole seconds with the
  // fraction cut off, so 179.9 becomes 179.
  OzzetTimeData::RestTime.TimeControl[1].RemainPlayTime = 179900ms;
  OzzetTimeData::SaveRestTime();
  // The end of the rest follows from the start at 10:00 plus 15 minutes of play and 3 of rest,
  // which gives 10:18. The one stored value, 60 for TC7, must survive beside the defaults.
  for (const auto& [key, value] : {std::pair{"TC7_PlayTime", "60"},
                                   {"TC1_PlayTime", "15"},
                                   {"TC1_RestTime", "3"},
                                   {"TC1_RemainPlayTime", "179"},
                                   {"TC1_RestEnd", "2026-03-09 10:18:00"},
                                   {"BR_SleepStart", "2026-03-09 21:00:00"},
                                   {"BR_SleepEnd", "2026-03-10 07:00:00"},
                                   {"BR_BurshTeeth", "2026-03-09 07:30:00"},
                                   {"BR_Lunch", "2026-03-09 11:30:00"}}) {
    EXPECT_EQ(Preferences::Describe(std::string("RestTime_") + key), value) << key;
  }
}

TEST_F(ScreenTime, PlayAndRestAlternateAndTheParentCentrePausesThem) {
  Preferences::SetInt("RestTime_IsEveryDay", 1);
  StartAt("10:00:00");
  SkipTo(10, 10);
  UIParentalLock::OpenParentCentre();
  SkipTo(10, 20);
  Play("tap LeaveCentre\ntap ButtonOk");

  // Ten minutes are played before the parent centre opens, and the ten minutes in it do not count.
  // The other five run from 10:20 to 10:25, the rest lasts until 10:28, and the next play period
  // until 10:43. Each change is checked five seconds before and after.
  for (const auto& [minute, second, resting] :
       {std::tuple{24, 55, false}, {25, 5, true}, {27, 55, true}, {28, 5, false}, {42, 55, false}, {43, 5, true}}) {
    SkipTo(10, minute, second);
    EXPECT_EQ(OzzetRest::Visible(), resting) << minute << ":" << second;
  }
}

TEST_F(ScreenTime, TheTimersFollowTheWallClockOverTheDevicesSleep) {
  Preferences::SetInt("RestTime_BR_BabyAlarmReminder", 1);
  StoreNight("2026-03-09 21:00:00", "2026-03-10 07:00:00");
  StartAt("11:30:00");
  // Setting the clock jumps over the time between, as a sleeping device does. Play from 11:30 ends
  // at 11:45, and its rest is over by 11:59:55, so that the meal at 12:00 can show. The last jump
  // passes whole days: the stored night must have moved along with them, since at 06:30 it has
  // half an hour left and the countdown reads 29:5x.
  Play(R"(clock "2026-03-09 11:44:50"
          expect text "Time for a rest" within 12
          clock "2026-03-09 11:59:55"
          expect no object OzzetRest within 2
          expect text "The meal" within 6
          clock "2026-03-09 22:00:00"
          expect text "Good night" within 1
          clock "2026-03-12 06:30:00"
          expect text 29:5 within 3)");
}

TEST_F(ScreenTime, ADayWithALimitMayFollowOneWithout) {
  Preferences::SetInt("RestTime_IsEveryDay", 0);
  // Monday has a play time of 0, which means no limit, so no timer may be added before midnight.
  Preferences::SetInt("RestTime_TC1_PlayTime", 0);
  Preferences::SetInt("RestTime_TC2_PlayTime", 30);
  // 3 March is the Tuesday before. The remainder of 20 belongs to that day, so the new Tuesday
  // gets its full 30 minutes.
  Preferences::SetString("RestTime_TC2_RestStart", "2026-03-03 10:00:00");
  Preferences::SetString("RestTime_TC2_RestEnd", "2026-03-03 10:03:00");
  Preferences::SetInt("RestTime_TC2_RemainPlayTime", 20);  // left over from last week
  StartAt("23:59:58");
  Play(R"(expect no log "add timer" within 0
          expect log "add timer: onPlayTimeEnd, hour:0, min:30")");
}

TEST_F(ScreenTime, APlaysetIsStillAndSilentBehindTheRestScreen) {
  // A sample of zero counts as silent, so a single other value makes this false.
  const auto isSilent = [] { return std::ranges::all_of(Audio::FrameSamples(), std::logical_not()); };
  // The press begins before the limit of 10:15 and is still held when the rest screen comes. This
  // covers a finger already on the playset as well as the new drag and pinch. The position is
  // noted after a short wait, and the gestures are compared with that.
  Play(R"(include past_tutorial.steps
          pref RestTime_IsEveryDay 1
          clock "2026-03-09 10:00:00"
          start SCN_MainMenu
          include open_fair.steps
          press 700,60
          clock "2026-03-09 10:15:10"
          expect object OzzetRest
          wait 0.5
          note Blaster
          move 1000,60
          lift
          drag 700,60 to 1000,60 hold 0.1
          pinch 300,700 100 300
          expect no moved Blaster within 0)");
  EXPECT_TRUE(isSilent());

  // The same drag must move the object once the screen is unlocked. Without this, the check above
  // could pass because the gesture missed.
  Play(R"(tap Unlock
          include pass_lock.steps
          drag 700,60 to 1000,60 hold 0.1
          expect moved Blaster within 0)");
  EXPECT_FALSE(isSilent());
}

TEST_F(ScreenTime, EachWeekdayKeepsItsOwnRule) {
  StartAt("10:00:00");
  UIParentalLock::OpenParentCentre();
  // The page opens on Monday, so the first step sets that day to an hour, and its rest keeps the
  // default of 3. Sunday is stored under 7 and not under 0, which is why TC0 stays at 0.
  Play(R"(tap Separately
          tap PlayTime/Step3
          tap Sunday
          tap PlayTime/Step1
          tap RestTime/Step4
          shot weekdays
          tap LeaveCentre
          tap ButtonOk
          expect log "add timer: onPlayTimeEnd, hour:1, min:0, sec:0"
          expect pref RestTime_IsEveryDay 0
          expect pref RestTime_TC0_PlayTime 0
          expect pref RestTime_TC1_RestTime 3
          expect pref RestTime_TC7_PlayTime 30
          expect pref RestTime_TC7_RestTime 30)");
}

TEST_F(ScreenTime, TheNightOutlastsAPlayPeriodAndThenMovesOn) {
  StoreNight("2026-03-09 23:40:00", "2026-03-10 00:10:00");
  StartAt("23:30:00");
  // The play period from 23:30 would end at 23:45, inside the night. Its end must not replace the
  // night screen, which still shows a minute before 00:10.
  SkipTo({2026, 3, 10, 0, 9});
  EXPECT_TRUE(OzzetRest::IsShowingNight());
  SkipTo({2026, 3, 10, 0, 10, 5});
  EXPECT_FALSE(OzzetRest::Visible());
  // From 00:10 to the next night at 23:40 there are 23 hours and 30 minutes. A new play period
  // starts at 00:10 too, so its rest is due at 00:25.
  EXPECT_TRUE(WasLogged("add timer: onSleepingTime, hour:23, min:30"));
  SkipTo({2026, 3, 10, 0, 25, 5});
  Play("expect text \"Time for a rest\" within 0");
}

TEST_F(ScreenTime, ANightThatAParentLiftsStaysStoredAndPlayIsTimedAgain) {
  StoreNight("2026-03-08 21:00:00", "2026-03-10 09:00:00");  // too long to be one night
  StartAt("08:30:00");
  // Just the times of day count here: the night ends at 09:00 today, so at 08:30 the countdown
  // reads 29:5x. Unlocking starts a play period of 15 minutes and leaves the stored start as it
  // was.
  Play(R"(expect text 29:5
          tap Unlock
          include pass_lock.steps
          expect no object OzzetRest
          expect log "add timer: onPlayTimeEnd, hour:0, min:15"
          expect pref RestTime_BR_SleepStart "2026-03-08 21:00:00")");
}

TEST_F(ScreenTime, AnAlarmRingsOnceAndMovesToTomorrow) {
  Preferences::SetInt("RestTime_BR_BabyAlarmReminder", 1);
  StartAt("12:00:00");
  // Lunch is due at the very second of the start, rings and moves on a day. Brushing teeth at
  // 07:30 has already passed and also moves to tomorrow, while the break at 13:00 is still ahead
  // and stays today.
  Play(R"(expect text "The meal"
          expect no text "The meal" within 4
          expect pref RestTime_BR_Lunch "2026-03-10 12:00:00"
          expect pref RestTime_BR_BurshTeeth "2026-03-10 07:30:00"
          expect pref RestTime_BR_LunchBreak "2026-03-09 13:00:00")");
}

TEST_F(ScreenTime, TheGateOpensToTheDigitsThatItSpells) {
  StartAt("10:00:00");
  UIParentalLock::SetVisible(true);
  const auto gate = UIParentalLock::Get()->GetComponent<UIParentalLockComponent>();
  const std::vector<std::string> words{"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
  // Commas and "and" are taken out, so that "One, Two and Three" would leave three words. The list
  // is in order of value, which makes a word's position its digit.
  for (const std::string& word :
       Split(ReplaceAll(ReplaceAll(gate->TextQuestion->GetText(), " and", ""), ",", ""), ' ')) {
    const auto digit = std::ranges::find(words, word) - words.begin();
    const auto button = gate->ButtonNumbers.at(digit);
    // The label is checked before the tap, as a button in the wrong place of the list would
    // otherwise go unnoticed.
    EXPECT_EQ(button->Object()->GetComponentInChildren<Text>()->GetText(), std::to_string(digit));
    Play("tap " + button->Object()->Name() + "\nwait 0.3");
  }
  Play("expect object UIUserCenter within 0");
}

}  // namespace
}  // namespace Ozzet
