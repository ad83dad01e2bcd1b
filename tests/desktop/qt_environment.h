// The screen the desktop tests run on.
#pragma once

#include <QSize>

namespace rovindel::desktop {

// What a window has of a 1366 by 768 screen inside its frame, below a
// panel: the smallest screen a designer is expected to work on. The
// offscreen platform is given a screen of this size, so a window that sizes
// itself to the screen does so as on that one.
inline constexpr QSize kDesignerScreen(1366, 700);

}  // namespace rovindel::desktop
