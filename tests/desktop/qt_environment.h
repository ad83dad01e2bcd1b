// The screen the desktop tests run on.
#pragma once

#include <QSize>

namespace rovindel::desktop {

// What a window has of a 1366 by 768 screen inside its frame, below a
// panel: the smallest screen a designer is expected to work on. The
// offscreen platform is given a screen of this size, so a window that sizes
// itself to the screen does so as on that one.
inline constexpr QSize kDesignerScreen(1366, 700);

// A second screen, well to the right of the first (a window that runs off
// the first does not reach it): a common desktop monitor's
// 1000 pixels of height, on which a window that sizes itself from its
// content must still fit with its frame.
inline constexpr QSize kTallScreen(1600, 1000);
inline constexpr char kTallScreenName[] = "tall";

}  // namespace rovindel::desktop
