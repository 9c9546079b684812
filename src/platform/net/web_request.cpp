/*
 * Starts a transfer for each request and answers all questions about it from that transfer's
 * state. The scheme of the address decides which kind of transfer does the work;
 * `Transfer::UpdateAll` then moves it on, and the methods here only read what has arrived so far.
 * The request owns its transfer, so destroying the request ends the work too.
 */
#include "platform/net/web_request.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/net/transfer.h"

inline namespace Engine {
namespace {

/// The size at which a download of unknown length reads as half done.
constexpr double kTypicalSize = 1 << 20;

std::unique_ptr<Transfer> Start(Question question) {
  const bool isFile = Url::Scheme(question.url) == "file";
  return isFile ? StartFileTransfer(std::move(question)) : StartHttpTransfer(std::move(question));
}

}  // namespace

WebRequest WebRequest::Get(std::string url, RequestOptions options) {
  return WebRequest(Start({HttpMethod::Get, std::move(url), std::move(options)}));
}

WebRequest WebRequest::Head(std::string url, RequestOptions options) {
  return WebRequest(Start({HttpMethod::Head, std::move(url), std::move(options)}));
}

WebRequest WebRequest::Post(std::string url, const Form& form, RequestOptions options) {
  return WebRequest(Start({HttpMethod::Post, std::move(url), std::move(options), Url::EncodeForm(form)}));
}

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
// These are defaulted here because the header only declares `Transfer`, and a unique_ptr needs the
// whole type to delete it. A request that was moved from holds no transfer, so its other methods
// must not be called.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

const std::string& WebRequest::Address() const { return transfer->question.url; }
bool WebRequest::IsDone() const { return transfer->isDone; }
bool WebRequest::IsNetworkError() const { return transfer->isBroken; }
const std::string& WebRequest::Error() const { return transfer->error; }

float WebRequest::Progress() const {
  if (Succeeded()) return 1;
  const auto received = static_cast<double>(BytesDownloaded());
  const std::uint64_t length = ParseNumber<std::uint64_t>(Header("Content-Length").value_or("")).value_or(0);
  // Without a usable length, 1 MiB received reads as 1 / (1 + 1) = 0.5 and 3 MiB as 0.75. The
  // added size also keeps the divisor above zero before the first byte.
  const double expected = length > 0 ? static_cast<double>(length) : received + kTypicalSize;
  return static_cast<float>(std::min(received / expected, 1.0));
}

std::uint64_t WebRequest::BytesDownloaded() const { return Body().size(); }
int WebRequest::StatusCode() const { return transfer->answer.statusCode; }
const std::string& WebRequest::StatusLine() const { return transfer->answer.statusLine; }

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [candidate, value] : transfer->answer.headers) {
    if (EqualsIgnoringCase(candidate, name)) values.push_back(value);
  }
  // A header that is present but empty gives an empty string, which differs from the nullopt of a
  // missing one.
  return values.empty() ? std::nullopt : std::optional(Join(values, ", "));
}

const Bytes& WebRequest::Body() const { return transfer->answer.body; }

// `Break` ignores a transfer that is done, so a late abort leaves a finished answer and its error
// as they were.
void WebRequest::Abort() { transfer->Break("Request aborted"); }

}  // namespace Engine
