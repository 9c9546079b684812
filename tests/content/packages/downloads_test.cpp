/*
 * Checks how package requests are queued, retried and ended, mostly by making the server misbehave
 * for "alpha" and looking at what becomes of "alpha" and of the packages queued behind it. The
 * services are already running when a test begins, so the server's answers and the device's facts
 * are changed while they run. Results gather in `outcomes`, `dialogs` and the error log, where the
 * order counts. Tests with several rounds empty these with std::exchange, so that one round's
 * results do not leak into the next.
 */
#include <atomic>

#include "content/packages/content_server_test.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace {

using namespace AssetBundles;
using enum Quorrin::UI::DialogString;
using Quorrin::UI::DialogResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Downloads : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    StartContent();
  }

  /// Lets "alpha" answer HEAD properly, and its first GETs as given.
  void FailFirstGets(int count, Reply failure) {
    // The counter sits behind a shared pointer, so copies of the handler count together. A HEAD
    // request fails the first comparison and does not use up a failure: with a count of 2, the
    // first two GETs fail and the third gets the ten bytes.
    server.OnCall(OnServer("alpha.zip"), [=, gets = std::make_shared<std::atomic<int>>()](const SeenRequest& request) {
      return request.method == "GET" && (*gets)++ < count ? failure : Reply{"0123456789"};
    });
  }
};

TEST_F(Downloads, RunOneAtATimeAndShowTheirProgress) {
  std::vector<std::string> queued;
  AssetBundleManager::AssetBundleDownLoadEvent().Add({this, [&](const std::string& name) { queued.push_back(name); }});
  // The stall leaves "alpha" with 5 of its 10 bytes until Resume, which is the progress of 0.5
  // expected below.
  server.On(OnServer("alpha.zip"), {.body = "0123456789", .mishap = Mishap::StallHalfway});
  // "ALPHA" names a package that is already queued, so it adds neither an event nor an outcome of
  // its own. "unknown" has no record and fails without waiting its turn, which puts its outcome
  // first.
  for (const char* name : {"alpha", "beta", "ALPHA", "unknown"}) Download(name);
  Frames(4);

  EXPECT_THAT(queued, ElementsAre("alpha", "beta"));
  EXPECT_EQ(assets->GetDownloadProgress("alpha"), 0.5f);
  EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::Downloading);
  EXPECT_EQ(manager->GetAssetBundleState("beta"), State::DownloadPending);
  // Half a download must not be visible under the final name, or it could be taken for a whole
  // package.
  EXPECT_FALSE(Files::Exists(OnDevice("alpha.zip")));

  server.Resume();
  // "beta" is the last in the queue, so once it is neither active nor pending, everything has
  // ended.
  ASSERT_TRUE(PassUntil([&] { return !assets->IsAssetBundleDownloadActiveOrPending("Beta"); }, 30));
  EXPECT_THAT(outcomes,
              ElementsAre(StartsWith("unknown: AssetBundle [unknown] not found"), "alpha: done", "beta: done"));
  EXPECT_EQ(*Files::ReadText(OnDevice("alpha.zip")), "0123456789");
  EXPECT_EQ(assets->GetDownloadProgress("alpha"), 1);
}

TEST_F(Downloads, TwoErrorsAreTriedAgain) {
  FailFirstGets(2, {.status = 500});
  Download("alpha");
  AwaitOutcomes(1);
  EXPECT_THAT(outcomes, ElementsAre("alpha: done"));
  // Two failed GETs mean two retries, and the third attempt succeeds. A third failure would end
  // the request, as the row with three errors in the next test shows.
  EXPECT_EQ(std::ranges::count(logged, "Retrying: alpha"), 2);
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(Downloads, EachFailureEndsTheRequestAndTheQueueInItsOwnWay) {
  struct Case {
    const char* reason;
    DialogString dialog;
    // Tells whether "beta", queued behind "alpha", is still downloaded or is cancelled with it.
    bool queueGoesOn;
    // Counts HEAD and GET together: 1 is a request that ended at HEAD, 2 is HEAD and a single GET,
    // and 4 is HEAD with a first GET and two retries.
    size_t requests;
    std::function<void()> arrange;
  };
  // The reply is captured by value, because the returned function runs in the loop, long after
  // this call has ended.
  const auto answer = [&](Reply reply) { return [=, this] { server.On(OnServer("alpha.zip"), reply); }; };
  // HEAD announces ten bytes, and GET sends what it is given without a length.
  const auto announceTen = [&](std::string body) {
    return [=, this] {
      server.OnCall(OnServer("alpha.zip"), [=](const SeenRequest& request) {
        return request.method == "HEAD" ? Reply{"0123456789"} : Reply{.body = body, .mishap = Mishap::NoLength};
      });
    };
  };
  const auto failWrite = [&](FileOperation failing) {
    return [=] {
      // The fault is tied to the stem "alpha", so "beta" can still be written. The loop does not
      // take the fault source away again, so rows that need working writes have to stand before
      // these.
      Files::SetFaultSource([=](FileOperation step, const FilePath& file) {
        return step == failing && file.stem() == "alpha" ? EIO : 0;
      });
    };
  };
  // The five rows that cancel "beta" are the missing network, the full disk, the 404 and both
  // time-outs. Server errors and bodies of the wrong length are retried, while a time-out or a
  // failed write is not. The length of 1099511627776 bytes, which is 2 to the power of 40, is
  // refused at HEAD, before any GET.
  const Case cases[] = {
      {"Wifi unavailable", ErrorNoInternetConnection, false, 0,
       [] { Device::Given().reachability = Reachability::None; }},
      {"Insufficient Space", ErrorInsufficientDiskSpace_Download, false, 1, [] { Device::Given().freeSpace = 10; }},
      {"404 Not Found - HTTP/1.1 404", ErrorGenericDownload, false, 1, answer({.status = 404})},
      {"Connection timed out", ErrorNoInternetConnection, false, 1, answer({.mishap = Mishap::Silence})},
      {"Invalid Header Response", ErrorGenericDownload, true, 1, answer({.body = "abc", .mishap = Mishap::NoLength})},
      {"invalid [Content-Length]", ErrorGenericDownload, true, 1, answer({"", 200, {{"Content-Length", "many"}}})},
      {"500", ErrorGenericDownload, true, 4, [&] { FailFirstGets(3, {.status = 500}); }},
      {"ended after 5 of its 10 bytes", ErrorGenericDownload, true, 4, announceTen("01234")},
      {"longer than the 10 bytes", ErrorGenericDownload, true, 4, announceTen(std::string(64 << 20, 'x'))},
      {"announced at 1099511627776 bytes", ErrorGenericDownload, true, 1,
       answer({"", 200, {{"Content-Length", "1099511627776"}}})},
      {"5 bytes", ErrorGenericDownload, true, 4, answer({.body = "0123456789", .mishap = Mishap::CutHalfway})},
      {"Connection timed out", ErrorConnectionTimeout, false, 2,
       answer({.body = "0123456789", .mishap = Mishap::StallHalfway})},
      {"Input/output error", ErrorGenericDownload, true, 2, failWrite(FileOperation::Write)},
      {"Input/output error", ErrorGenericDownload, true, 2, failWrite(FileOperation::SyncFolder)},
  };

  int failEvents = 0;
  AssetBundleManager::AssetBundleDownLoadFailEvent().Add({this, [&](const std::string& name, const std::string& why) {
                                                            EXPECT_EQ(name, "alpha");
                                                            EXPECT_FALSE(why.empty());
                                                            ++failEvents;
                                                          }});
  // Some rows change the network or the free space, so each round starts again from this copy.
  const DeviceFacts usual = Device::Given();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.reason);
    Device::Given() = usual;
    server.On(OnServer("alpha.zip"), {"0123456789"});
    // The server remembers requests from earlier rounds, so only the difference belongs to this
    // one.
    const size_t earlierRequests = server.Requests("alpha.zip").size();
    Download("alpha");
    Download("beta");
    // Arranged after the requests, so they pass the check made at the time of asking, and the
    // failure meets the transfer itself. Without a network at the time of asking, the reason would
    // be "No Wifi" instead.
    each.arrange();
    AwaitOutcomes(2);

    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(testing::AllOf(StartsWith("alpha: "), HasSubstr(each.reason)),
                                                         each.queueGoesOn ? "beta: done" : "beta: Cancelled"));
    EXPECT_EQ(std::exchange(dialogs, {}), TextsOf({each.dialog}));
    // One event, even where "beta" is cancelled too: a cancelled package does not raise the
    // failure event.
    EXPECT_EQ(std::exchange(failEvents, 0), 1);
    EXPECT_EQ(server.Requests("alpha.zip").size() - earlierRequests, each.requests);
    EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::NotDownloaded);
    EXPECT_FALSE(Files::Exists(OnDevice("alpha.zip")));
  }
  const auto refusedBody = StartsWith("Refused the answer of " + server.Address(OnServer("alpha.zip")));
  // The three refused bodies in a row come from the single row with the overlong body, one for
  // each of its GETs. The bodies that end too early log no error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No [Content-Length]"), HasSubstr("invalid [Content-Length]"),
                                        refusedBody, refusedBody, refusedBody, HasSubstr("Refused head request"),
                                        HasSubstr("Cannot write"), HasSubstr("Cannot write")));
}

TEST_F(Downloads, WithoutDialogsAStallLetsTheQueueGoOn) {
  server.On(OnServer("alpha.zip"), {.body = "0123456789", .mishap = Mishap::StallHalfway});
  // With dialogs, the same stall cancels the rest of the queue. Without them, only "alpha" fails.
  Download("alpha", /*showDialogs=*/false);
  Download("beta");
  AwaitOutcomes(2);
  EXPECT_THAT(outcomes, ElementsAre("alpha: Connection timed out", "beta: done"));
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(Downloads, OutliveTheirCallersAndTheirRecords) {
  server.On(OnServer("alpha.zip"), {.body = "0123456789", .mishap = Mishap::StallHalfway});
  const Ref<SceneObject> tile = SceneObject::Create("Tile");
  // The delegate is bound to the tile, so destroying the tile drops the callback, which would
  // otherwise touch a destroyed object. The download itself goes on.
  assets->DownloadAssetBundleAsync("alpha", {tile, [&](const std::string&) { tile->SetActive(false); }}, nullptr, true);
  // The exception must end up in the error log and not keep "gamma" from its turn.
  assets->DownloadAssetBundleAsync(
      "beta", [](const std::string&) { throw std::runtime_error("a clumsy caller"); }, nullptr, true);
  Download("gamma");
  Destroy(tile);
  Frames(4);

  // The old version of "alpha" is half here when the new one is announced.
  server.On(OnServer("alpha.zip"), {"version 2"});
  // The new table lists "alpha" alone, so "beta" and "gamma" lose their records while they wait,
  // and "gamma" must still report that it is done.
  ASSERT_TRUE(
      manager->ValidateDownloadedDB(*AssetBundleTargetDataBase::Unpack(AsBytes(TableOf({Record("alpha", 2)})))));
  server.Resume();
  ASSERT_TRUE(PassUntil([&] { return !outcomes.empty(); }, 30));
  EXPECT_THAT(outcomes, ElementsAre("gamma: done"));
  EXPECT_EQ(*Files::ReadText(OnDevice("alpha.zip")), "version 2");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a clumsy caller")));
}

TEST_F(Downloads, ThePromptFollowsTheNetworkAndTheParentsChoice) {
  const auto request = [&] { assets->DownloadAssetBundlesAsync({"alpha", "beta"}, NoteDone(), NoteFailure(), true); };
  const auto refused = ElementsAre("alpha: No Wifi", "beta: No Wifi");

  Device::Given().reachability = Reachability::None;
  request();
  // No frame has run: without a network the refusal comes within the request, and does not wait
  // for the dialog to be closed.
  EXPECT_THAT(std::exchange(outcomes, {}), refused);

  Device::Given().reachability = Reachability::MobileData;
  request();
  answerQuestion(DialogResult::No);
  EXPECT_THAT(std::exchange(outcomes, {}), refused);
  request();
  answerQuestion(DialogResult::Yes);
  AwaitOutcomes(2);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("alpha: done", "beta: done"));

  Preferences::SetInt(PlayerPrefKeys::WifiDownloadsEnabled, 0);
  request();
  // Here the refusal does wait: nothing is reported until the error dialog is closed.
  EXPECT_TRUE(outcomes.empty());
  closeError();
  EXPECT_THAT(outcomes, refused);
  // The dialogs were not emptied in between, so this covers all four requests, with one dialog
  // each.
  EXPECT_EQ(dialogs, TextsOf({ErrorNoInternetConnection, WifiWarning, WifiWarning, ErrorNoWifi}));
}

}  // namespace
