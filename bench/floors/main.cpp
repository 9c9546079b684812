#include <cstdlib>

#include "bare_gl.h"

// The least that any program must do to show a first frame.
int main() {
  BareGl gl;
  gl.DrawLayer();
  std::_Exit(0);
}
