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
    const auto missing = MissingDisplay([](const std::string&) { return true; });
    EXPECT_EQ(!missing.has_value(), c.available) << "case: " << c.name;
    if (missing) {
      EXPECT_EQ(missing->find('\n'), std::string::npos) << "case: " << c.name;
    }
  }
}

// No server answers at :77: the check names the display instead of letting
// the toolkit abort, and a server that answers is asked no further.
TEST(DisplayCheck, AnXDisplayWithoutAServerIsNamed) {
  const testing::ScopedEnvironment platform("QT_QPA_PLATFORM", ""), x11("DISPLAY", ":77"), wayland("WAYLAND_DISPLAY", "");
  EXPECT_FALSE(OpensXDisplay(":77"));
  const auto missing = MissingDisplay();
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find(":77"), std::string::npos) << *missing;
  EXPECT_EQ(missing->find('\n'), std::string::npos);
  std::string asked;
  EXPECT_FALSE(MissingDisplay([&](const std::string& display) {
                 asked = display;
                 return true;
               }).has_value());
  EXPECT_EQ(asked, ":77");
}

}  // namespace
}  // namespace rovindel::desktop
