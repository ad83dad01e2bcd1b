#include "desktop/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace rovindel::desktop {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool OpensXDisplay(const std::string& display) {
  // The same library Qt's xcb plugin connects through, so the answer is the
  // one the plugin will get.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

std::optional<std::string> MissingDisplay(const std::function<bool(const std::string&)>& opensX) {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const std::string_view platform = chosen != nullptr ? chosen : "";
  // A platform may carry options after a colon ("xcb:foo"); only its name counts.
  const std::string_view name = platform.substr(0, platform.find(':'));
  const bool x11 = Set("DISPLAY"), wayland = Set("WAYLAND_DISPLAY");
  bool usesX = false;
  if (name.empty()) {
    if (!x11 && !wayland) {
      return std::string(
          "no display to open the desktop on (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    }
    usesX = !wayland;
  } else if (name == "xcb") {
    if (!x11) return std::string("no X display to open the desktop on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    usesX = true;
  } else if (name.starts_with("wayland")) {
    if (!wayland) {
      return std::string(
          "no Wayland display to open the desktop on (set WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    }
  }
  // Other platforms need no display server (offscreen, vnc, eglfs, ...).
  if (usesX) {
    const std::string display = std::getenv("DISPLAY");
    if (!opensX(display)) {
      return "cannot connect to the X display " + display +
             " (no X server answers there; set DISPLAY to a running one, or QT_QPA_PLATFORM=offscreen)";
    }
  }
  return std::nullopt;
}

}  // namespace rovindel::desktop
