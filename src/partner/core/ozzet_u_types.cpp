#include "partner/core/ozzet_u_types.h"

#include "core/utils/json_convert.h"

namespace Ozzet {

void OzzetUExtMethodReturn::ReadMembers(const JsonConvertWrapper::Members& json) {
  int code = 0;
  json.Read("resultCode", code);
  resultCode = static_cast<OzzetUResult>(code);
  json.Read("Cookie", Cookie);
  json.Read("Type", Type);
  json.Read("Text", Text);
}

void OzzetUExtMethod::ReadMembers(const JsonConvertWrapper::Members& json) {
  json.Read("Name", Name);
  json.Read("ProtoType", ProtoType);
  json.Read("Prop", Prop);
}

}  // namespace Ozzet
