#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/web_request.h"
#include "platform/storage/files.h"

/// A request as the server saw it.
struct SeenRequest {
  /// Empty when it was not sent. The name's case is ignored.
  std::string Header(std::string_view name) const;
  /// The fields of a posted form, in order.
  Form Fields() const { return Url::DecodeForm(body); }
  std::string Field(std::string_view name) const;

  std::string method;
  std::string path;    // decoded, without the query
  std::string target;  // as it was sent, with the query
  HttpHeaders headers;
  std::string body;
};

enum class Mishap {
  None,
  /// The body is sent in chunks, and HEAD tells no length.
  NoLength,
  /// Half of the body is sent, and the rest after `Resume`.
  StallHalfway,
  /// Half of the body is sent, and the connection is closed.
  CutHalfway,
  /// Nothing is sent until `Resume`.
  Silence,
};

struct Reply {
  std::string body;
  int status = 200;
  HttpHeaders headers;
  Mishap mishap = Mishap::None;
};

/// What the server shows: no certificate (plain HTTP), a good one, or one that a client must refuse.
enum class Certificate { None, Trusted, SelfSigned, Expired, OtherHost };

/// A real web server on a free port of this machine, for the length of a test. What has no route gets 404.
///
///     LoopbackServer server(Certificate::Trusted);
///     server.On("/news", {.body = "[]"});
///     Settings::Set("Some.Host", server.Address());
///
/// One with a certificate sets "Net.CertificateAuthorityFile" to the authority that all servers of the test share.
class LoopbackServer final {
 public:
  /// Runs on a thread of the server.
  using Handler = std::function<Reply(const SeenRequest&)>;

  explicit LoopbackServer(Certificate certificate = Certificate::None);
  ~LoopbackServer();

  /// "http://127.0.0.1:port" and the path.
  std::string Address(std::string_view path = "/") const;

  /// Answers every method at a path, or at all below it when the path ends in "/". The latest route that fits holds.
  void On(std::string path, Reply reply);
  void OnCall(std::string path, Handler handler);
  /// Serves the files of a folder below a path that ends in "/".
  void Serve(std::string path, FilePath folder);
  /// Lets stalled and silent replies go on, now and from now on.
  void Resume();

  /// The requests so far whose path ends as given, oldest first.
  std::vector<SeenRequest> Requests(std::string_view pathEnd = {}) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
