// The pages of the main window by their tab index. Records and design files
// keep a page as this number, so the values are fixed.
#pragma once

namespace rovindel {

enum MainWindowPage : int {
  kSpurPage = 0,
  kBevelPage = 1,
  kSprocketPage = 2,
  kTimingBeltPage = 3,
  kVBeltPage = 4,
  kWormPage = 5,
  kSplinePage = 6,
  kMountingPage = 7,
  // A kind the window has no page for: one a program carries of its own.
  kNoPage = -1,
};

}  // namespace rovindel
