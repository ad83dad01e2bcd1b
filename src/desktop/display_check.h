// Whether the desktop can open windows at all. Qt aborts the program when its
// platform plugin finds no display, so the host asks first and can refuse
// with a message instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rovindel::desktop {

// Whether an X server answers at the display named (":0", "host:1.0").
bool OpensXDisplay(const std::string& display);

// Why no window can be shown here, or nothing when one can. Reads the
// environment the platform plugins read: QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY; where Qt would talk to an X server, it connects to it
// first through `opensX`, as Qt's own plugin will.
std::optional<std::string> MissingDisplay(const std::function<bool(const std::string&)>& opensX = OpensXDisplay);

}  // namespace rovindel::desktop
