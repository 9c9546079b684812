/*
 * Sends web and file requests, mostly to a server on this machine, and checks how answers,
 * failures, time-outs, size bounds and certificates come back. Most tests use the stepped clock,
 * where Finish runs one frame and expects the result. Two drive Transfer::UpdateAll themselves
 * with stepping off, to see how real time is treated.
 */
#include "platform/net/web_request.h"

#include "platform/base/names.h"
#include "platform/net/transfer.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

class Web : public EngineTest {
 protected:
  /// On the stepped clock, a local answer arrives in exactly one frame.
  WebRequest Finish(WebRequest request) {
    // Even a request that cannot work, such as one with an empty address, must not be done at
    // once; its failure arrives with a frame, like an answer.
    EXPECT_FALSE(request.IsDone());
    Frames();
    EXPECT_TRUE(request.IsDone()) << request.Address();
    return request;
  }

  LoopbackServer server;
};

TEST_F(Web, SendsFormsAndCookiesAndReadsTheAnswer) {
  server.On("/log in", {"welcome", 200, {{"Set-Cookie", "session=1"}}});
  // The reserved characters, the non-ASCII letter and the empty value must come through encoding
  // and decoding unchanged.
  const Form form = {{"name", "a b&c=城+"}, {"empty", ""}};
  const WebRequest post = Finish(WebRequest::Post(server.Address("/log in"), form, {{{"COOKIE", "old=0"}}}));
  EXPECT_TRUE(post.Succeeded());
  EXPECT_EQ(post.Text(), "welcome");
  EXPECT_EQ(post.Header("SET-COOKIE"), "session=1");
  EXPECT_EQ(server.Requests().back().Fields(), form);
  // Header names are matched without regard to case, for what is sent as for what is received.
  EXPECT_EQ(server.Requests().back().Header("Cookie"), "old=0");

  const WebRequest head = Finish(WebRequest::Head(server.Address("/log in")));
  // The length is that of "welcome", although a HEAD brings no body.
  EXPECT_EQ(head.Header("Content-Length"), "7");
  EXPECT_EQ(server.Requests().back().method, "HEAD");
  // The cookie that the first answer set is not kept and sent along by itself.
  EXPECT_EQ(server.Requests().back().Header("Cookie"), "");
}

TEST_F(Web, TellsAnErrorStatusFromABrokenExchange) {
  const WebRequest missing = Finish(WebRequest::Get(server.Address("/missing")));
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_EQ(missing.Error(), "HTTP/1.1 404 Not Found");

  server.On("/good", {"good"});
  server.On("/moved", {"", 302, {{"Location", "/good"}}});
  const WebRequest moved = Finish(WebRequest::Get(server.Address("/moved")));
  EXPECT_EQ(moved.Text(), "good");
  // Headers come from the final answer, not from the redirect that led to it.
  EXPECT_FALSE(moved.Header("Location"));

  server.On("/cut", {.body = "0123456789", .mishap = Mishap::CutHalfway});
  // A file can be requested directly, but a redirect from the web must not lead to one.
  server.On("/sly", {"", 302, {{"Location", "file:///etc/passwd"}}});
  for (const std::string& address :
       std::vector<std::string>{server.Address("/cut"), server.Address("/sly"), "", "nowhere", "ftp://127.0.0.1/",
                                "http://127.0.0.1:1/", "file:///no"}) {
    EXPECT_TRUE(Finish(WebRequest::Get(address)).IsNetworkError()) << address;
  }
  // A line break inside a value would start a second header, so the request fails instead of being
  // sent.
  EXPECT_TRUE(Finish(WebRequest::Get(server.Address("/good"), {{{"A", "b\r\nC: d"}}})).IsNetworkError());
}

TEST_F(Web, AStalledRequestShowsProgressAndEndsByTimeOutOrAbort) {
  server.On("/slow", {.body = "0123456789", .mishap = Mishap::StallHalfway});
  // Time-outs must run on while the game's own time stands still.
  Time::SetScale(0);
  const WebRequest limited = WebRequest::Get(server.Address("/slow"), {.timeout = 1});
  WebRequest aborted = WebRequest::Get(server.Address("/slow"));
  Pass(0.9);
  EXPECT_FALSE(limited.IsDone());
  EXPECT_EQ(limited.Progress(), 0.5f);
  Pass(0.2);
  EXPECT_EQ(limited.Error(), "Request timeout");
  EXPECT_FALSE(aborted.IsDone());
  aborted.Abort();
  EXPECT_TRUE(aborted.IsNetworkError());
}

TEST_F(Web, OnTheRealClockALargeBodyArrivesBesideASilentServer) {
  const std::string large(8 << 20, 'x');
  server.On("/large", {large});
  server.On("/silent", {.mishap = Mishap::Silence});
  const WebRequest download = WebRequest::Get(server.Address("/large"));
  // This request is left open next to the download, to show that waiting for one server does not
  // hold up another.
  const WebRequest unanswered = WebRequest::Get(server.Address("/silent"));
  while (!download.IsDone()) Transfer::UpdateAll(0, /*isStepped=*/false);
  // Compared as a truth value, so that a mismatch does not print eight mebibytes twice.
  EXPECT_TRUE(download.Text() == large);
  EXPECT_FALSE(unanswered.IsDone());
}

TEST_F(Web, AnAnswerLongerThanItsBoundIsRefusedAsSoonAsThatShows) {
  const std::string body(1000, 'x');
  // This one stalls halfway, so that only a refusal at its headers ends it in a frame.
  server.On("/announced", {.body = body, .mishap = Mishap::StallHalfway});
  // With no length announced, the excess shows only while the bytes are counted.
  server.On("/unannounced", {.body = body, .mishap = Mishap::NoLength});
  // The body is empty here, but 2000 headers of some 53 bytes each make about 106,000 bytes, and
  // headers have a limit too.
  server.On("/flooded", {"", 200, HttpHeaders(2000, {"X-Padding", std::string(40, '.')})});
  const FilePath file = scratch / "large.bin";
  ASSERT_TRUE(Files::WriteText(file, body));

  struct Case {
    std::string address;
    std::uint64_t bound;
    bool isRefused;
  };
  // The bound itself is still allowed: 1000 bytes pass at 1000 and are refused at 999.
  const Case cases[] = {
      {server.Address("/announced"), 999, true},
      {server.Address("/unannounced"), 999, true},
      {server.Address("/unannounced"), 1000, false},
      {Url::OfFile(file), 999, true},
      {Url::OfFile(file), 1000, false},
      {server.Address("/flooded"), kLargestBodyByDefault, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.address);
    const WebRequest request = Finish(WebRequest::Get(each.address, {.largestBody = each.bound}));
    EXPECT_EQ(request.IsNetworkError(), each.isRefused);
    // Holds for refused answers as well: what arrived before the refusal may not exceed the bound
    // either.
    EXPECT_LE(request.Body().size(), each.bound);
    if (each.isRefused) {
      EXPECT_THAT(request.Error(), testing::HasSubstr("longer than"));
      // A refusal logs one error, and taking it here leaves none for the next case to find.
      EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Refused the answer of " + each.address)));
    } else {
      EXPECT_EQ(request.Text(), body);
    }
  }
  // The length of a HEAD's answer is that of another body.
  EXPECT_TRUE(Finish(WebRequest::Head(server.Address("/unannounced"), {.largestBody = 1})).Succeeded());
}

TEST_F(Web, TheTimeThatTheWindowWasMinimisedDoesNotTimeARequestOut) {
  server.On("/silent", {.mishap = Mishap::Silence});
  const WebRequest request = WebRequest::Get(server.Address("/silent"), {.timeout = 60});
  // One update reports ten minutes at once, far beyond the limit of 60 seconds, yet such a leap is
  // not counted in full.
  Transfer::UpdateAll(600, /*isStepped=*/false);
  EXPECT_FALSE(request.IsDone());
}

TEST_F(Web, ReadsFilesByPlainOrEscapedAddress) {
  // Taken as an address, the # would begin a fragment and the % an escape, so the plain form must
  // be read as it stands.
  const FilePath file = scratch / "my pictures/100% #1.jpg";
  ASSERT_TRUE(Files::WriteText(file, "paint"));
  EXPECT_EQ(Finish(WebRequest::Get("file://" + file.string())).Text(), "paint");
  EXPECT_EQ(Finish(WebRequest::Head(Url::OfFile(file))).Header("content-length"), "5");
}

TEST_F(Web, OnlyACertificateThatVerifiesGetsARequest) {
  using enum Certificate;
  for (const Certificate certificate : {Trusted, SelfSigned, Expired, OtherHost}) {
    SCOPED_TRACE(EnumName(certificate));
    LoopbackServer secure(certificate);
    secure.On("/", {"hello"});
    EXPECT_EQ(Finish(WebRequest::Get(secure.Address())).Succeeded(), certificate == Trusted);
    Settings::Set("Net.CertificateAuthorityFile", "");
    EXPECT_TRUE(Finish(WebRequest::Get(secure.Address())).IsNetworkError());
    // The count shows that a failed check ends the exchange before the request is sent, not merely
    // that the answer is dropped.
    EXPECT_EQ(secure.Requests().size(), certificate == Trusted ? 1u : 0u);
  }
}

}  // namespace
