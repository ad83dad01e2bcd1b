// The main window's top-most state through the pin button and the View menu.
#include "builders/services/keep_on_top.h"

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace rovindel {
namespace {

// The top-most state as it shows in four places: the program's flag, the window, the menu's check
// mark and the pin's picture. They can differ, since the menu does not touch the picture.
struct Look {
  bool flag;
  bool topMost;
  bool checked;
  std::string pin;
};

Look LookOf(Program& p) {
  return {p.blnKeepOnTop, p.main.TopMost, p.main.mnuKeepOnTop.Checked, p.main.cmdPin.Picture};
}

// EXPECT rather than ASSERT lets one call report every part that differs, labelled with the step.
void ExpectLook(Program& p, const Look& expected, const char* when) {
  const Look now = LookOf(p);
  EXPECT_EQ(now.flag, expected.flag) << when;
  EXPECT_EQ(now.topMost, expected.topMost) << when;
  EXPECT_EQ(now.checked, expected.checked) << when;
  EXPECT_EQ(now.pin, expected.pin) << when;
}

TEST(KeepOnTop, PinPressedTwiceReturnsTheWindowToTheNormalLayer) {
  testing::TestProgram program;
  Program& p = *program;
  cmdPin_Click(p);
  ExpectLook(p, {true, true, true, "PinDown"}, "pinned");
  cmdPin_Click(p);
  ExpectLook(p, {false, false, false, "PinUp"}, "unpinned");
}

// Both controls toggle the same flag, so the first pin press after the menu switches the state off
// instead of on.
TEST(KeepOnTop, MenuLeavesThePinAloneAndThePinThenTurnsItOff) {
  testing::TestProgram program;
  Program& p = *program;
  mnuKeepOnTop_Click(p);
  ExpectLook(p, {true, true, true, ""}, "from the menu");
  cmdPin_Click(p);
  ExpectLook(p, {false, false, false, "PinUp"}, "then the pin");
  mnuKeepOnTop_Click(p);
  mnuKeepOnTop_Click(p);
  ExpectLook(p, {false, false, false, "PinUp"}, "menu twice");
}

TEST(KeepOnTop, OnlyMinusOnePutsTheWindowOnTop) {
  testing::TestProgram program;
  forms::Form& window = program->main;
  for (const int16_t flag : {-1, 0, 1, 5}) {
    // Thus -1 has to switch the window on and 0 has to switch it off, while 1 and 5 start off and
    // must stay off: being nonzero is not enough.
    window.TopMost = flag == 0;  // start from the other state
    SetWindowOnTop(window, flag);
    EXPECT_EQ(window.TopMost.Get(), flag == -1) << "flag " << flag;
  }
}

}  // namespace
}  // namespace rovindel
