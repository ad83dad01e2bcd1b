// The change of the main window's page: what the new page needs refreshed,
// the mounting page prepared for the part page it is opened from, the tab
// order moved to the new page and the window laid out for it.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;
struct PartKindRow;

// PreviousTab: the page shown before the change; on the mounting page it
// names the part page whose mounting is edited.
void SSTab1_Click(Program& program, int16_t PreviousTab);

// The mounting page gives way to the part page it was opened from, which
// takes its values with it; any other page stays in front. The commands that
// work on the design's part (Create, Save, Update) leave it first.
void LeaveMountingPage(Program& program);
// The kind of part the commands of the page in front work on: the design's,
// whichever page shows it; none on the mounting page, which makes no part.
const PartKindRow* PartKindInFront(const Program& program);

// Keeps the page shown (`MainWindowState::PageShown`) and the design's kind
// in step with the tab, from the window's attach step to the program's end:
// the design builds the kind of the page shown, the mounting page keeping
// the kind of the page it was opened from.
void FollowPageShown(Program& program);
void AttachPageSwitching(Program& program);

}  // namespace rovindel
