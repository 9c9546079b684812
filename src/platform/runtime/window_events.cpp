/*
 * Drains SDL's event queue and turns what it finds into calls on `Input::Feed` and `Application`.
 * `PumpWindowEvents` passes events one at a time to `Handle`, which picks a handler by type. Mouse
 * and finger positions go through `Window` first, so the feed gets them in screen coordinates.
 * Window events only change the focus and pause flags, and the pause flag in turn holds
 * `PumpWindowEvents` in its waiting loop.
 */
#include "platform/runtime/window_events.h"

#include <SDL.h>

#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"

inline namespace Engine {
namespace {

namespace Feed = Input::Feed;

// Several SDL keys may share one `Key`, as both Shift keys do. A key that is not listed becomes
// `Key::Other`.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},   {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_DELETE, Key::Delete},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},         {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},         {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},   {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},        {SDLK_BACKQUOTE, Key::Grave}};

void OnKey(const SDL_KeyboardEvent& event) {
  const auto named = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
  const Key key = named == std::end(kKeys) ? Key::Other : named->second;
  // Repeats from a held key pass for the other named keys, so holding Backspace feeds one press
  // after another, while a held Escape counts as a single press.
  if (event.repeat && (key == Key::Escape || key == Key::Other)) return;
  Feed::SetKey(key, event.state == SDL_PRESSED);
}

void OnButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // The position goes first, so that the button changes where the event took place and not where
  // the mouse was last seen.
  Feed::MoveMouse(Window::ToScreen(Vec2(event.x, event.y)));
  if (event.button == SDL_BUTTON_LEFT) Feed::SetButton(MouseButton::Left, down);
  if (event.button == SDL_BUTTON_RIGHT) Feed::SetButton(MouseButton::Right, down);
  if (event.button == SDL_BUTTON_MIDDLE) Feed::SetButton(MouseButton::Middle, down);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad moves the mouse; its fingers are nowhere on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = Window::FractionToScreen({event.x, event.y});
  // A pressure of zero counts as full pressure and larger values are capped: 0 becomes 1, 0.4
  // stays 0.4 and 1.7 becomes 1.
  const float pressure = event.pressure > 0 ? std::min(event.pressure, 1.0f) : 1;
  if (event.type == SDL_FINGERDOWN) return Feed::PressFinger(event.fingerId, position, pressure);
  // A lifted finger is first moved to its final position, so the lift happens there.
  Feed::MoveFinger(event.fingerId, position, pressure);
  if (event.type == SDL_FINGERUP) Feed::LiftFinger(event.fingerId);
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return Application::SetPaused(false);
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // The window was closed, or the process got SIGTERM or SIGINT.
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return Feed::Type(event.text.text);
    case SDL_TEXTEDITING:
      return Feed::Compose(event.edit.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    // The library also reports the first finger as a mouse.
    case SDL_MOUSEMOTION:
      // Mouse events made from touches are dropped, because `OnFinger` already feeds those
      // touches.
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Feed::MoveMouse(Window::ToScreen(Vec2(event.motion.x, event.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) OnButton(event.button);
      return;
    case SDL_MOUSEWHEEL:
      return Feed::TurnWheel(event.wheel.preciseY);
  }
}

}  // namespace

void PumpWindowEvents() {
  constexpr int kPausedPollMilliseconds = 200;
  // SDL's text input is switched only when it differs from what `Input` wants, and before polling.
  if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // The timeout makes the loop look at both conditions again at least every 200 ms, even when no
  // event arrives.
  while (Application::IsPaused() && !Application::IsQuitRequested()) {
    if (SDL_WaitEventTimeout(&event, kPausedPollMilliseconds)) Handle(event);
  }
}

}  // namespace Engine
