// The desktop refuses to start without a display instead of letting Qt abort.
#include <gtest/gtest.h>

#include "desktop/display_check.h"
#include "support/scoped_environment.h"

namespace rovindel::desktop {
namespace {

TEST(DisplayCheck, NeedsTheDisplayItsPlatformTalksTo) {
  struct Case {
    const char* name;
    const char* platform;
    const char* x11;
    const char* wayland;
    bool available;
  };
  const Case cases[] = {
      {"nothing at all", "", "", "", false},
      {"X display, default platform", "", ":0", "", true},
      {"Wayland display, default platform", "", "", "wayland-0", true},
      {"xcb without an X display", "xcb", "", "wayland-0", false},
      {"xcb with options", "xcb:nomitshm", ":1", "", true},
      {"wayland without a Wayland display", "wayland", ":0", "", false},
      {"offscreen needs no display", "offscreen", "", "", true},
  };
  for (const Case& c : cases) {
    const testing::ScopedEnvironment platform("QT_QPA_PLATFORM", c.platform), x11("DISPLAY", c.x11),
        wayland("WAYLAND_DISPLAY", c.wayland);
    const auto missing = MissingDisplay();
    EXPECT_EQ(!missing.has_value(), c.available) << "case: " << c.name;
    if (missing) {
      EXPECT_EQ(missing->find('\n'), std::string::npos) << "case: " << c.name;
    }
  }
}

}  // namespace
}  // namespace rovindel::desktop
