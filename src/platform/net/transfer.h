#pragma once

#include <memory>
#include <string>

#include "platform/net/web_request.h"

inline namespace Engine {

enum class HttpMethod { Get, Head, Post };

struct Question {
  HttpMethod method;
  std::string url;
  RequestOptions options;
  std::string body;
};

struct Answer {
  int statusCode = 0;
  std::string statusLine;
  HttpHeaders headers;
  Bytes body;
};

/// The work behind a `WebRequest`. Every transfer that is not done is moved on by `UpdateAll`.
class Transfer {
 public:
  /// The frame calls it. With `isStepped`, it waits for files and for servers on this machine, so that their answers
  /// arrive in the same frame on every run. One that stays silent for a while is taken for stalled, and frames go on.
  static void UpdateAll(float realSeconds, bool isStepped);

  explicit Transfer(Question question);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  virtual ~Transfer();

  /// Ends the transfer without a whole answer, unless it is done.
  void Break(std::string reason);
  /// Breaks it for an answer that is larger than it may be, and says so in the log.
  void Refuse(const std::string& reason);
  /// The reason for a body longer than the question allows.
  std::string TooLongBody() const;

  const Question question;
  Answer answer;
  bool isDone = false;
  bool isBroken = false;
  std::string error;

 protected:
  /// Ends the transfer with the answer as it stands.
  void Complete();

 private:
  /// Does what work there is. With `isStepped` it may wait for more.
  virtual void Advance(bool isStepped) = 0;
  /// Lets go of the connection, once the transfer is done.
  virtual void Release() {}
  void Finish();

  float age = 0;
};

std::unique_ptr<Transfer> StartFileTransfer(Question question);
std::unique_ptr<Transfer> StartHttpTransfer(Question question);

}  // namespace Engine
