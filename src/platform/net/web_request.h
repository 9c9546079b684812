#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/task.h"
#include "platform/net/url.h"

inline namespace Engine {

class Transfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The body of an answer whose caller sets no bound of its own.
constexpr std::uint64_t kLargestBodyByDefault = std::uint64_t{16} << 20;
/// All the header lines of one answer, those of its redirects included.
constexpr std::uint64_t kLargestHeaderBytes = std::uint64_t{64} << 10;

struct RequestOptions {
  /// Cookies are headers like any other: the caller reads "Set-Cookie" and sends "Cookie". None is kept behind its
  /// back.
  HttpHeaders headers;
  /// For the whole request, in real seconds of the engine's clock; 0 is no limit.
  float timeout = 0;
  /// The most bytes of body that are taken. A longer body, or one whose "Content-Length" promises more, is refused as
  /// soon as that shows, with a logged error, and the request ends with a network error. A HEAD request has no body.
  std::uint64_t largestBody = kLargestBodyByDefault;
};

/// A request to an "http", "https" or "file" address. It starts when it is made, moves on only between frames, is never
/// done before the next frame, and is aborted when it is destroyed.
///
///     const WebRequest request = WebRequest::Get(address, {.timeout = 60});
///     co_await request;
///     if (request.Succeeded()) Parse(request.Text());
///
/// Redirects are followed. Certificates are always checked, against the system's authorities or, when the setting
/// "Net.CertificateAuthorityFile" names a file, against those in it.
class WebRequest final {
 public:
  static WebRequest Get(std::string url, RequestOptions options = {});
  static WebRequest Head(std::string url, RequestOptions options = {});
  static WebRequest Post(std::string url, const Form& form, RequestOptions options = {});

  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  const std::string& Address() const;
  bool IsDone() const;
  /// Done, with neither kind of error.
  bool Succeeded() const { return IsDone() && Error().empty(); }
  /// No whole answer came: no connection, a refused certificate, a time-out, an abort, a missing file.
  bool IsNetworkError() const;
  /// The answer has a status of 400 or more.
  bool IsHttpError() const { return !Error().empty() && !IsNetworkError(); }
  /// Empty without an error.
  const std::string& Error() const;

  /// From 0 to 1. When the server gives no length it still rises with every byte, and is 1 only at the end.
  float Progress() const;
  std::uint64_t BytesDownloaded() const;

  /// 0 until an answer has begun.
  int StatusCode() const;
  /// "HTTP/1.1 404 Not Found"; empty until an answer has begun.
  const std::string& StatusLine() const;
  /// The name's case is ignored. The values of a repeated header are joined by ", ".
  std::optional<std::string> Header(std::string_view name) const;
  const Bytes& Body() const;
  std::string Text() const { return std::string(AsText(Body())); }

  /// Ends a running request with a network error.
  void Abort();

  auto operator co_await() const& {
    return Until([this] { return IsDone(); });
  }
  void operator co_await() && = delete;

 private:
  explicit WebRequest(std::unique_ptr<Transfer> transfer);

  std::unique_ptr<Transfer> transfer;
};

}  // namespace Engine
