#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/base/strings.h"
#include "platform/net/transfer.h"
#include "platform/storage/settings.h"

inline namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMostRedirects = 10;
constexpr long kReceiveBufferSize = CURL_MAX_READ_SIZE;
/// After so many polls without a byte, a stepped run takes a server on this machine for stalled. Polls are counted and
/// not seconds, so that the patience grows on a busy machine.
constexpr int kPatience = 1000;
/// How much of a frame a fast download may take when the clock is real.
constexpr std::chrono::milliseconds kFrameShare(3);
constexpr int kPollMilliseconds = 1;

template <auto Free>
struct Freer {
  void operator()(auto* handle) const { Free(handle); }
};
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, Freer<Free>>;

bool IsLoopback(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const Owned<char, curl_free> owner(text);
  const std::string_view host = text;
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// Each transfer has a session of its own, so it can be waited for, and dropped, without a thought for the others.
class HttpTransfer final : public Transfer {
 public:
  explicit HttpTransfer(Question asked)
      : Transfer(std::move(asked)), url(ReplaceAll(question.url, " ", "%20")), isLocal(IsLoopback(url)) {}
  ~HttpTransfer() override { Release(); }

 private:
  void Advance(bool isStepped) override {
    if (!session) {
      if (const Status opened = Open(); !opened) return Break(opened.Error());
    }
    if (isStepped && isLocal) return WaitUntilDoneOrStalled();
    const Clock::time_point end = Clock::now() + kFrameShare;
    while (Perform() && !isDone && Clock::now() < end) continue;
  }

  void WaitUntilDoneOrStalled() {
    do {
      Perform();
      if (!isDone) curl_multi_poll(session.get(), nullptr, 0, kPollMilliseconds, nullptr);
    } while (!isDone && silentRounds < kPatience);
  }

  /// True when something arrived.
  bool Perform() {
    silentRounds = std::min(silentRounds + 1, kPatience);
    int remaining = 0;
    if (const CURLMcode fault = curl_multi_perform(session.get(), &remaining)) {
      Break(curl_multi_strerror(fault));
    } else if (const CURLMsg* outcome = curl_multi_info_read(session.get(), &remaining)) {
      const CURLcode result = outcome->data.result;
      if (result == CURLE_OK) {
        Complete();
      } else if (!refusal.empty()) {
        Refuse(refusal);
      } else {
        Break(detail[0] ? detail.data() : curl_easy_strerror(result));
      }
    }
    return silentRounds == 0;
  }

  Status Open() {
    if (const std::string scheme = Url::Scheme(url); scheme != "http" && scheme != "https") {
      return Fail("\"{}\" is not a web address", url);
    }
    for (const auto& [name, value] : question.options.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return Fail("The header {} holds a line break", name);
      headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }
    session.reset(curl_multi_init());
    handle.reset(curl_easy_init());
    if (!session || !handle) return Fail("The HTTP client could not be started");
    Configure();
    curl_multi_add_handle(session.get(), handle.get());
    return {};
  }

  void Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPHEADER, headerLines.get());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(url) == "https" ? "https" : "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // Dropping a request must not hold up the frame until a slow name look-up ends.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    set(CURLOPT_ERRORBUFFER, detail.data());
    set(CURLOPT_HEADERFUNCTION, &Receive<&HttpTransfer::OnHeaderLine>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Receive<&HttpTransfer::OnBody>);
    set(CURLOPT_WRITEDATA, this);
    if (isLocal) set(CURLOPT_PROXY, "");

    if (const std::string authorities = Settings::Get("Net.CertificateAuthorityFile"); !authorities.empty()) {
      set(CURLOPT_CAINFO, authorities.c_str());
      set(CURLOPT_CAPATH, nullptr);
    }
    if (question.method == HttpMethod::Post) set(CURLOPT_POSTFIELDS, question.body.c_str());
    if (question.method == HttpMethod::Head) {
      set(CURLOPT_NOBODY, 1L);
      set(CURLOPT_IGNORE_CONTENT_LENGTH, 1L);  // The caller judges it.
    }
  }

  void Release() override {
    if (session && handle) curl_multi_remove_handle(session.get(), handle.get());
    handle.reset();
    session.reset();
  }

  /// A handler gives a reason to stop, or nothing.
  template <std::string (HttpTransfer::*Handler)(std::string_view)>
  static size_t Receive(char* data, size_t, size_t size, void* receiver) {
    auto& transfer = *static_cast<HttpTransfer*>(receiver);
    transfer.silentRounds = 0;
    try {
      transfer.refusal = (transfer.*Handler)({data, size});
      return transfer.refusal.empty() ? size : CURL_WRITEFUNC_ERROR;
    } catch (const std::bad_alloc&) {
      return CURL_WRITEFUNC_ERROR;
    }
  }

  std::string OnHeaderLine(std::string_view line) {
    headerBytes += line.size();
    if (headerBytes > kLargestHeaderBytes) {
      return fmt::format("The answer's headers are longer than the {} bytes that they may have", kLargestHeaderBytes);
    }
    if (Trim(line).empty()) return CheckAnnouncedLength();
    if (line.starts_with("HTTP/")) {
      // After a redirect, only the last answer counts.
      const std::vector<std::string> words = Split(line, ' ');
      answer = {words.size() > 1 ? ParseNumber<int>(words[1]).value_or(0) : 0, std::string(Trim(line))};
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      answer.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return {};
  }

  /// At the end of an answer's headers, so that a body that would be too long is refused before it comes.
  std::string CheckAnnouncedLength() const {
    constexpr int kRedirects = 3;
    if (question.method == HttpMethod::Head || answer.statusCode / 100 == kRedirects) return {};
    for (const auto& [name, value] : answer.headers) {
      if (!EqualsIgnoringCase(name, "Content-Length")) continue;
      const std::optional<std::uint64_t> length = ParseNumber<std::uint64_t>(value);
      if (length && *length > question.options.largestBody) return TooLongBody();
    }
    return {};
  }

  std::string OnBody(std::string_view piece) {
    if (answer.body.size() + piece.size() > question.options.largestBody) return TooLongBody();
    answer.body.insert(answer.body.end(), piece.begin(), piece.end());
    return {};
  }

  const std::string url;
  const bool isLocal;
  int silentRounds = 0;
  std::uint64_t headerBytes = 0;
  std::string refusal;  // why a handler stopped the transfer
  std::array<char, CURL_ERROR_SIZE> detail{};
  Owned<curl_slist, curl_slist_free_all> headerLines;
  Owned<CURLM, curl_multi_cleanup> session;
  Owned<CURL, curl_easy_cleanup> handle;
};

}  // namespace

std::unique_ptr<Transfer> StartHttpTransfer(Question question) {
  return std::make_unique<HttpTransfer>(std::move(question));
}

}  // namespace Engine
