/*
 * Answers GET and POST requests on a local port from a list of routes that a test may extend while
 * the server runs. Every request goes through State::Respond, which records it, picks a handler,
 * and then sends the handler's reply whole, in chunks, late or cut off, as its mishap asks. Server
 * threads and the test's thread share the routes, the recorded requests and the resume flag under
 * one lock. The destructor has to release waiting replies before it can stop the server and join
 * its thread.
 */
#include "support/loopback_server.h"

// The packaged library was built with these, and its classes' layout depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/base/strings.h"
#include "support/test_authority.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;

std::unique_ptr<httplib::Server> MakeServer(Certificate certificate) {
  if (certificate == Certificate::None) return std::make_unique<httplib::Server>();
  const Identity identity = IssueIdentity(certificate);
  return std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
}

}  // namespace

// The first header that fits wins when a name is repeated.
std::string SeenRequest::Header(std::string_view name) const {
  for (const auto& [candidate, value] : headers) {
    if (EqualsIgnoringCase(candidate, name)) return value;
  }
  return {};
}

// Unlike header names, field names must match in case. A missing field and an empty one both give
// an empty string.
std::string SeenRequest::Field(std::string_view name) const {
  for (const auto& [candidate, value] : Fields()) {
    if (candidate == name) return value;
  }
  return {};
}

struct LoopbackServer::State {
  // Returns a copy of the handler, so that Respond calls it after the lock is released. A handler
  // can therefore call On, Requests or Resume without a deadlock, and a slow one holds up no other
  // request.
  Handler Record(const SeenRequest& request) {
    const std::scoped_lock guard(lock);
    seen.push_back(request);
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
      const auto& [path, handler] = *route;
      // The route "/a/" fits "/a/" and "/a/b" but not "/a"; the route "/a" fits "/a" alone. Routes
      // are tried newest first, so a later one overrides an earlier one.
      if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) return handler;
    }
    return [](const SeenRequest&) { return Reply{.status = kNotFound}; };
  }

  void WaitForResume() {
    std::unique_lock guard(lock);
    // The flag makes a Resume that came before this wait count, and sends a thread that woke
    // without cause back to waiting.
    resumed.wait(guard, [this] { return isResumed; });
  }

  void Respond(const httplib::Request& asked, httplib::Response& response) {
    const SeenRequest request{
        asked.method, asked.path, asked.target, {asked.headers.begin(), asked.headers.end()}, asked.body};
    const Reply reply = Record(request)(request);
    // This holds the server's thread before anything of the response is set. Afterwards the reply
    // goes out whole through the last branch.
    if (reply.mishap == Mishap::Silence) WaitForResume();
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());

    if (reply.mishap == Mishap::NoLength) {
      // The provider runs after Respond has returned, so it keeps its own copy of the reply.
      response.set_chunked_content_provider(kContentType, [reply](size_t, httplib::DataSink& sink) {
        sink.write(reply.body.data(), reply.body.size());
        sink.done();
        return true;
      });
    } else if (reply.mishap == Mishap::StallHalfway || reply.mishap == Mishap::CutHalfway) {
      // The full length is announced first, so a client can tell that a cut body is incomplete. Of
      // 7 bytes, 3 are sent before the stall or cut and 4 after a stall.
      response.set_content_provider(reply.body.size(), kContentType,
                                    [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                      const size_t half = reply.body.size() / 2;
                                      sink.write(reply.body.data(), half);
                                      // Returning false makes the library give up the response and
                                      // close the connection.
                                      if (reply.mishap == Mishap::CutHalfway) return false;
                                      WaitForResume();
                                      return sink.write(reply.body.data() + half, reply.body.size() - half);
                                    });
    } else {
      response.set_content(reply.body, kContentType);
    }
  }

  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread listener;

  // Guards the four members below it. The three above are set in the constructor.
  std::mutex lock;
  std::condition_variable resumed;
  bool isResumed = false;
  std::vector<std::pair<std::string, Handler>> routes;
  std::vector<SeenRequest> seen;
};

LoopbackServer::LoopbackServer(Certificate certificate) : state(std::make_unique<State>()) {
  state->server = MakeServer(certificate);
  httplib::Server& server = *state->server;
  const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
    state->Respond(request, response);
  };
  // The library also sends HEAD requests to the GET handlers.
  server.Get(".*", respond);
  server.Post(".*", respond);
  server.set_tcp_nodelay(true);
  // Each connection serves one request, so a reply that was cut or stalled shares its connection
  // with no other.
  server.set_keep_alive_max_count(1);

  // Binding before the thread starts makes the port known for the origin, and lets a failure throw
  // to the caller.
  const int port = server.bind_to_any_port(kHost);
  if (port <= 0) throw std::runtime_error("The loopback server found no port");
  state->origin = fmt::format("{}://{}:{}", certificate == Certificate::None ? "http" : "https", kHost, port);
  // The constructor then waits until the server runs, so that clients can connect at once and a
  // quick destructor does not call stop before listening has begun.
  state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A reply still waiting for Resume would keep its server thread busy, and the join below would
  // never end.
  Resume();
  state->server->stop();
  state->listener.join();
}

std::string LoopbackServer::Address(std::string_view path) const { return state->origin + std::string(path); }

void LoopbackServer::On(std::string path, Reply reply) {
  OnCall(std::move(path), [reply](const SeenRequest&) { return reply; });
}

void LoopbackServer::OnCall(std::string path, Handler handler) {
  const std::scoped_lock guard(state->lock);
  state->routes.emplace_back(std::move(path), std::move(handler));
}

void LoopbackServer::Serve(std::string path, FilePath folder) {
  OnCall(path, [path, folder](const SeenRequest& request) {
    // For the path "/files/", a request for "/files/a/b.txt" reads "a/b.txt" in the folder. The
    // rest must not begin with a slash, or it would replace the folder instead of extending it.
    const Result<std::string> content = Files::ReadText(folder / request.path.substr(path.size()));
    return content ? Reply{*content} : Reply{.status = kNotFound};
  });
}

void LoopbackServer::Resume() {
  const std::scoped_lock guard(state->lock);
  state->isResumed = true;
  state->resumed.notify_all();
}

std::vector<SeenRequest> LoopbackServer::Requests(std::string_view pathEnd) const {
  const std::scoped_lock guard(state->lock);
  // Copied under the lock, so later requests do not change the result. An empty ending fits every
  // path.
  std::vector<SeenRequest> found = state->seen;
  std::erase_if(found, [&](const SeenRequest& request) { return !request.path.ends_with(pathEnd); });
  return found;
}
