/*
 * Makes every write fail as on a full disk while a playset is open, and checks that Back still
 * leads out and the error is logged.
 */
#include "journey/app_test.h"
#include "platform/storage/files.h"

namespace {

using FullDiskTest = AppTest;

TEST_F(FullDiskTest, AChildCanLeaveAPlaysetThatCannotBeSaved) {
  Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_fair.steps");
  Files::SetFaultSource([](FileOperation step, const FilePath&) { return step == FileOperation::Write ? ENOSPC : 0; });
  Play("tap Back \n expect touchable Portal");
  Files::SetFaultSource({});
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No space left")));
}

}  // namespace
