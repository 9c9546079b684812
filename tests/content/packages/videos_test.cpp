/*
 * Runs video downloads against a scripted server and checks them by the order of `outcomes`, the
 * requests made, the files left on disk and the errors logged. The fixture puts the same manifest
 * in the streaming folder and on the server, and Fetch asks for one title. A title is known only
 * once LoadVideoManifest has been called and frames have passed, so a test that needs downloads
 * does that first. Package downloads share the queue with videos, and the last test shows a
 * failure of either kind cancelling the other.
 */
#include "content/packages/content_server_test.h"
#include "platform/runtime/application.h"
#include "platform/storage/localisation.h"

namespace {

using namespace AssetBundles;
using enum Quorrin::UI::DialogString;
using testing::ElementsAre;
using testing::HasSubstr;

class Videos : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    StartContent();
    ASSERT_TRUE(Files::WriteText(Application::StreamingFolder() / "VideoManifest.xml", Manifest(1)));
    // The answer given for the folder serves the paths below it that have none of their own:
    // nothing is set for tw/Song.mp4, yet its download succeeds.
    server.On(folder, {"0123456789"});
    server.On(folder + "VideoManifest.xml", {Manifest(1)});
  }

  // Manifest(2, "../escape") raises Song to version 2 and puts a key that climbs out of the folder
  // in the place of Dance.
  static std::string Manifest(int songVersion, std::string_view lastKey = "Dance") {
    return fmt::format(R"(<VideoManifest><Videos>
        <Video><Key>Intro</Key><Type>embedded</Type><Extension>mp4</Extension></Video>
        <Video><Key>Song</Key><Extension>mp4</Extension><MutiLanguage>True</MutiLanguage><Version>{}</Version></Video>
        <Video><Key>{}</Key><Extension>mp4</Extension><Version>1</Version></Video>
      </Videos><SRTs><SRT><Key>Song</Key></SRT></SRTs></VideoManifest>)",
                       songVersion, lastKey);
  }

  void Fetch(const std::string& title, bool showDialogs = true) {
    assets->DownloadVideoAsync(title, NoteDone(), NoteFailure(), showDialogs);
  }
  static FilePath Local(std::string_view file) { return Utility::GetLocalFolderPathSaveVideo() / file; }

  const std::string folder = fmt::format("/app.staging/{}/Videos/", Application::Version());
};

TEST_F(Videos, AreUnknownUntilTheManifestIsLoadedAndThenComeInTheCurrentLanguage) {
  Fetch("Intro");
  // This fetch comes before the load, so it fails with "No such video in manifest" and is the
  // first of the five outcomes awaited below.
  EXPECT_EQ(assets->GetVideoState("Intro"), VideoDownloadState::Invalid);

  // What the writer makes of a manifest serves as well as the one it was read from.
  server.On(folder + "VideoManifest.xml", {VideoManifest::Parse(Manifest(1))->ToDocument()});
  assets->LoadVideoManifest();
  Frames();
  Localisation::SetLanguage("zh-TW");
  EXPECT_EQ(assets->GetSRTPath("song"), "SRT/zh-tw/song");
  EXPECT_EQ(assets->GetVideoPath("Intro"), Application::StreamingFolder() / "Intro.mp4");
  // Keys are matched without regard to case: "song" and "Song" are one video, and both outcomes
  // carry the manifest's spelling.
  for (const char* title : {"Intro", "song", "Song", "Dance"}) Fetch(title);
  Frames();
  // One video downloads at a time, so Dance waits behind Song.
  EXPECT_EQ(assets->GetVideoState("Song"), VideoDownloadState::Downloading);
  EXPECT_EQ(assets->GetVideoState("Dance"), VideoDownloadState::DownloadPending);
  AwaitOutcomes(5);

  EXPECT_THAT(outcomes, ElementsAre("Intro: No such video in manifest", "Intro: done", "Song: done", "Song: done",
                                    "Dance: done"));
  // Two requests cover both fetches of Song together.
  EXPECT_EQ(server.Requests("/tw/Song.mp4").size(), 2u);
  EXPECT_TRUE(Files::Exists(Local("tw/Song.mp4")) && Files::Exists(Local("Dance.mp4")));
  Localisation::SetLanguage("zh-CN");
  // The copy under tw/ does not count for another language.
  EXPECT_FALSE(assets->IsVideoAvailable("Song"));
}

TEST_F(Videos, OnlyAManifestThatParsesIsKeptAndAHigherVersionDeletesFiles) {
  assets->LoadVideoManifest();
  Frames();
  for (const char* file : {"Song.mp4", "tw/Song.mp4", "Dance.mp4"}) ASSERT_TRUE(Files::WriteText(Local(file), "film"));

  // The first text is XML that never closes, the second is well formed but has another root.
  // Neither may replace the stored copy.
  for (const char* garbage : {"<VideoManifest>", "<html/>"}) {
    server.On(folder + "VideoManifest.xml", {garbage});
    PassAnHour();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to download video manifest")));
    EXPECT_EQ(*Files::ReadText(Local("VideoManifest.xml")), Manifest(1));
  }

  // Song goes from version 1 to 2, which deletes both its copies. Dance is no longer listed, but
  // its file stays. The bad key costs only its own entry, as the rest of the manifest still takes
  // effect.
  server.On(folder + "VideoManifest.xml", {Manifest(2, "../escape")});
  PassAnHour();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a plain file name")));
  EXPECT_EQ(assets->GetVideoState("../escape"), VideoDownloadState::Invalid);
  EXPECT_FALSE(Files::Exists(Local("Song.mp4")) || Files::Exists(Local("tw/Song.mp4")));
  EXPECT_TRUE(Files::Exists(Local("Dance.mp4")));
}

TEST_F(Videos, FailuresEndTheRequestAndSomeCancelEverything) {
  assets->LoadVideoManifest();
  Frames();
  // Dance is deleted after each run so that the next has to download it again, and the exchange
  // leaves `outcomes` empty for the next count.
  const auto run = [&](size_t count, bool showDialogs = true) {
    Fetch("Song", showDialogs);
    Fetch("Dance");
    AwaitOutcomes(count);
    EXPECT_TRUE(Files::Delete(Local("Dance.mp4")));
    return std::exchange(outcomes, {});
  };

  // The fault stays set for the rest of the test, so Song cannot complete in any later run either.
  Files::SetFaultSource([](FileOperation step, const FilePath& file) {
    return step == FileOperation::Sync && file.stem() == "Song" ? ENOSPC : 0;
  });
  EXPECT_THAT(run(2), ElementsAre(HasSubstr("No space left"), "Dance: done"));
  EXPECT_FALSE(assets->IsVideoAvailable("Song"));

  server.On(folder + "Song.mp4", {.body = "0123456789", .mishap = Mishap::StallHalfway});
  // Without dialogs the stall ends Song alone. The same stall with dialogs on, in the next run,
  // also cancels Dance, whose outcome then comes before that of Song.
  EXPECT_THAT(run(2, /*showDialogs=*/false), ElementsAre("Song: Unknown Error", "Dance: done"));
  EXPECT_THAT(run(2), ElementsAre("Dance: Cancelled", "Song: Connection timed out"));

  server.On(OnServer("alpha.zip"), {.status = 404});
  Download("alpha", /*showDialogs=*/false);
  server.On(folder + "Song.mp4", {"0123456789"});
  EXPECT_THAT(run(3), ElementsAre(HasSubstr("alpha: HTTP/1.1 404"), "Song: Cancelled", "Dance: Cancelled"));

  server.On(folder + "Song.mp4", {.status = 404});
  Download("beta");
  EXPECT_THAT(run(3), ElementsAre(HasSubstr("Song: HTTP/1.1 404"), "Dance: Cancelled", "beta: Cancelled"));

  // One dialog for each failure that had dialogs on: the failed write, the timeout and the 404 of
  // Song. The silent stall and alpha add none.
  EXPECT_EQ(dialogs, TextsOf({ErrorGenericDownload, ErrorConnectionTimeout, ErrorGenericDownload}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write"), HasSubstr("Failed to get head request")));
}

}  // namespace
