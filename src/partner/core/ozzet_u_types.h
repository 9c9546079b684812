#pragma once

#include <string>
#include <vector>

#include "partner/core/ozzet_records.h"

// What the native SDK answers with. The numbers are its own.
namespace Ozzet {

enum class OzzetUResult {
  RESULT_OK,
  RESULT_NO_NEED,
  RESULT_FAIL,
  RESULT_CANCELLED,
  RESULT_ASYNC,
  RESULT_ITEM_BEGIN,
  RESULT_ITEM,
  RESULT_ITEM_END,
  RESULT_FUNC_REQUEST,
  RESULT_ALL,
  RESULT_NOT_INSTALL = 12,
};

/// What `RunExtMethod` answers at once.
struct OzzetUExtMethodReturn {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  OzzetUResult resultCode = OzzetUResult::RESULT_OK;
  std::string Cookie, Type, Text;
};

struct OzzetUExtMethod {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  std::string Name, ProtoType;
  int Prop = 0;
};

/// What an extension method reports later. `Message` may hold a server's whole answer: never log it.
struct OzzetUExtMethodResult {
  std::string Cookie;
  int Code = 0;
  std::string Message;
};

struct OzzetUAccount {
  std::string Version, ChannelName, Account, Username, RecoverToken, OpenID, Phone, Ozzet_GameKey, Ozzet_SessionID;
};

using OzzetUChild = OzzetChild;
/// Its two times are never filled.
using OzzetUPlayerDetails = OzzetMember;

enum class OzzetUStateType { STATE_TYPE_USR, STATE_TYPE_JOB, STATE_TYPE_ALL = 3 };

enum class OzzetUUsrState {
  USRSTATE_ERROR = -1,
  USRSTATE_IDLE,
  USRSTATE_INITIALIZING,
  USRSTATE_INITIALIZED,
  USRSTATE_LOGINING,
  USRSTATE_LOGINED,
  USRSTATE_AUTHING,
  USRSTATE_AUTHED,
  USRSTATE_LOGININGGAME,
  USRSTATE_LOGINEDGAME,
  USRSTATE_LOGOUTINGGAME,
  USRSTATE_LOGOUTEDGAME,
  USRSTATE_LOGOUTING,
  USRSTATE_LOGOUTED,
  USRSTATE_ALL,
};

enum class OzzetUJobState {
  JOBSTATE_ERROR = -1,
  JOBSTATE_IDLE,
  JOBSTATE_REQUESTINGSTARTGAME,
  JOBSTATE_REQUESTEDSTARTGAME,
  JOBSTATE_REQUESTINGSTOPGAME,
  JOBSTATE_REQUESTEDSTOPGAME,
  JOBSTATE_GETTINGLOGVALUE = 13,
  JOBSTATE_GOTLOGVALUE,
  JOBSTATE_ALL,
};

enum class OzzetUOp {
  OP_NONE,
  OP_INIT,
  OP_LOGIN,
  OP_AUTH,
  OP_LOGINGAME,
  OP_LOGOUTGAME,
  OP_LOGOUT,
  OP_STARTGAME,
  OP_STOPGAME,
  OP_GETLOGVALUE = 13,
  OP_ALL = 18,
};

enum class OzzetUStateChangeReason {
  STATE_CHANGE_REASON_NONE,
  STATE_CHANGE_REASON_OP,
  STATE_CHANGE_REASON_OP_SUCCESS,
  STATE_CHANGE_REASON_OP_FAILURE,
  STATE_CHANGE_REASON_OP_CANCELED,
  STATE_CHANGE_REASON_ALL,
};

struct OzzetUState {
  OzzetUStateType Type{};
  int OrgState = 0, NewState = 0;  // of `OzzetUUsrState` or `OzzetUJobState`, by the type
  OzzetUOp Op{};
  OzzetUStateChangeReason Reason{};
};

/// Receives what the native SDK reports, on the main thread. An account or details may be null.
class OzzetUCallbackEntity {
 public:
  virtual ~OzzetUCallbackEntity() = default;

  virtual void OnDebugInfo(const std::string& info) {}
  virtual void OnState(const OzzetUState& state) {}
  virtual void OnInit(OzzetUResult resultCode) {}
  virtual void OnLogin(OzzetUResult resultCode, const OzzetUAccount* account) {}
  virtual void OnLogout(OzzetUResult resultCode) {}
  virtual void OnPlayerDetails(OzzetUResult resultCode, const OzzetUPlayerDetails* details) {}
  virtual void OnRemoteLog(OzzetUResult resultCode) {}
  virtual void OnRemoteLogValue(OzzetUResult resultCode, const std::string& key, int value, const std::string& msg) {}
  virtual void OnStartGame(OzzetUResult resultCode) {}
  virtual void OnStopGame(OzzetUResult resultCode) {}
  virtual void OnExtMethod(OzzetUResult resultCode, const OzzetUExtMethodResult& result) {}
  virtual void OnShareScreen(OzzetUResult resultCode, const std::string& path) {}
  virtual void OnExitCancelled() {}
  virtual void OnFuncRequest(OzzetUResult resultCode, const std::string& func, const std::string& id,
                             const std::string& arg) {}
};

}  // namespace Ozzet
