/*
 * Starts Xvfb as a child process, learns its display name through a pipe, and stops it on
 * destruction. CloseWindows connects as a client of its own to send its messages.
 */
#include "x_display.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

// Last, because its macros take common words.
#include <X11/Xlib.h>

XDisplay::XDisplay(Int2 size) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe to Xvfb");
  const std::string writeEnd = std::to_string(ends[1]), screen = fmt::format("{}x{}x24", size.x, size.y);
  server = fork();
  if (server == 0) {
    // The server also ends when the test dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // With -displayfd the server picks a free number itself, so several can run side by side.
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-noreset", nullptr);
    _exit(1);
  }
  // While this end stays open, the read below would never see the end of the pipe if the server
  // failed to start.
  close(ends[1]);
  // It writes the number of its display once it is ready.
  name.push_back(':');
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb did not start");
}

XDisplay::~XDisplay() {
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

void XDisplay::CloseWindows() const {
  Display* display = XOpenDisplay(name.c_str());
  if (!display) throw std::runtime_error("Cannot open the display " + name);
  Window root, parent, *windows;
  unsigned count;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  for (unsigned index = 0; index < count; ++index) {
    XEvent event{.xclient{.type = ClientMessage,
                          .window = windows[index],
                          .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                          .format = 32}};
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, windows[index], False, NoEventMask, &event);
  }
  XFree(windows);
  // Closing the connection also flushes the events that are still queued.
  XCloseDisplay(display);
}
