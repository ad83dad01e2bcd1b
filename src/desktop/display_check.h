// Whether the desktop can open windows at all. Qt aborts the program when its
// platform plugin finds no display, so the host asks first and can refuse
// with a message instead.
#pragma once

#include <optional>
#include <string>

namespace rovindel::desktop {

// Why no window can be shown here, or nothing when one can. Reads the
// environment the platform plugins read: QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY.
std::optional<std::string> MissingDisplay();

}  // namespace rovindel::desktop
