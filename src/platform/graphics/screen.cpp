/*
 * Keeps one shared record of the screen's size, density and safe area, which the setters write and
 * the getters read or compute from at each call.
 */
#include "platform/graphics/screen.h"

inline namespace Engine {
namespace Screen {
namespace {

struct {
  Int2 size{1920, 1080};
  float dpi = 0;
  std::optional<Rect> safeArea;
} screen;

}  // namespace

Int2 Size() { return screen.size; }
int Width() { return screen.size.x; }
int Height() { return screen.size.y; }
float Aspect() { return Area().width / Area().height; }
Rect Area() { return Rect::Between({}, screen.size); }
float Dpi() { return screen.dpi; }
Rect SafeArea() { return screen.safeArea.value_or(Area()); }

void SetSize(Int2 size) {
  screen.size = size;
  // The old area belonged to the old size, so SetSafeArea has to come after SetSize.
  screen.safeArea.reset();
}

void SetDpi(float dpi) { screen.dpi = dpi; }
void SetSafeArea(const Rect& area) { screen.safeArea = area; }

}  // namespace Screen
}  // namespace Engine
