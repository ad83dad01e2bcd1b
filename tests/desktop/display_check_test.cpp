// The desktop refuses to start without a display instead of letting Qt abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

// A display no server holds, whatever servers run on the machine: neither
// its socket nor its lock file is there, nor a server's socket of that name
// out of the file system.
std::string DisplayWithoutServer() {
  std::ifstream unixSockets("/proc/net/unix");
  const std::string sockets((std::istreambuf_iterator<char>(unixSockets)), std::istreambuf_iterator<char>());
  for (int n = 77;; ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (!std::filesystem::exists(socket) && !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
        sockets.find(socket + "\n") == std::string::npos)
      return ":" + std::to_string(n);
  }
}

// No server answers at a display that has none: the check names the display
// instead of letting the toolkit abort, and a server that answers is asked
// no further.
TEST(DisplayCheck, AnXDisplayWithoutAServerIsNamed) {
  const std::string display = DisplayWithoutServer();
  const testing::ScopedEnvironment platform("QT_QPA_PLATFORM", ""), x11("DISPLAY", display.c_str()),
      wayland("WAYLAND_DISPLAY", "");
  EXPECT_FALSE(OpensXDisplay(display));
  const auto missing = MissingDisplay();
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find(display + " "), std::string::npos) << *missing;
  EXPECT_EQ(missing->find('\n'), std::string::npos);
  std::string asked;
  EXPECT_FALSE(MissingDisplay([&](const std::string& shown) {
                 asked = shown;
                 return true;
               }).has_value());
  EXPECT_EQ(asked, display);
}

}  // namespace
}  // namespace rovindel::desktop
