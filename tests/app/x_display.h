#pragma once

#include <sys/types.h>

#include <string>

#include "platform/math/math.h"

/// An X server without a screen, for as long as this lives.
class XDisplay final {
 public:
  explicit XDisplay(Int2 size);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;

  const std::string& Name() const { return name; }
  /// Asks every window to close, as a window manager does for its close button.
  void CloseWindows() const;

 private:
  pid_t server;
  std::string name;
};
