#include "desktop/display_check.h"

#include <cstdlib>
#include <string_view>

namespace rovindel::desktop {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplay() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const std::string_view platform = chosen != nullptr ? chosen : "";
  // A platform may carry options after a colon ("xcb:foo"); only its name counts.
  const std::string_view name = platform.substr(0, platform.find(':'));
  const bool x11 = Set("DISPLAY"), wayland = Set("WAYLAND_DISPLAY");
  if (name.empty()) {
    if (x11 || wayland) return std::nullopt;
  } else if (name == "xcb") {
    if (x11) return std::nullopt;
  } else if (name.starts_with("wayland")) {
    if (wayland) return std::nullopt;
  } else {
    // Platforms that need no display server (offscreen, vnc, eglfs, ...).
    return std::nullopt;
  }
  return std::string("no display to open the desktop on (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
}

}  // namespace rovindel::desktop
