#pragma once

#include "partner/ui/kit/ozzet_hint.h"

namespace Ozzet {

/// Shows a row of the text table as a toast.
inline void Hint(int textNo, float alive = 0) {
  if (const Ref<OzzetHint> hint = OzzetHint::Get()) hint->ShowHint(textNo, alive);
}

/// Takes the answer of a `Send` call, and tells the parent when nothing could go out.
inline bool HintUnlessSent(bool sent) {
  constexpr int kNeedsInternetText = 9000;
  if (!sent) Hint(kNeedsInternetText);
  return sent;
}

}  // namespace Ozzet
