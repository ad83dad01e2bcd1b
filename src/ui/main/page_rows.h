// The pages of the main window, one row a page: what the window's common
// steps (the refresh, the pictures, the change of page, the tab order, the
// mounting page's captions and slots, the pattern count, the mesh preview)
// do on that page. A page's code lives beside the page; its row names it,
// and a case that is one line of data is the row's data. A new page is its
// own files and its row here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "records/active_member.h"
#include "records/main_window_page.h"
#include "records/mounting_slot.h"

namespace rovindel {

class Program;
struct DesignRecord;
namespace forms {
class Control;
}

struct MainPageRow {
  MainWindowPage page;

  // Shows the design on the page, which comes to the front.
  void (*show)(Program&) = nullptr;
  // Brings the page up to date with the design after every accepted input.
  void (*refresh)(Program&) = nullptr;

  // The picture (imgGear's index) shown while the picture box is ticked;
  // 0 where `showPicture` chooses it from the design.
  int picture = 0;
  void (*showPicture)(Program&) = nullptr;

  // What the page needs loaded or worked out when it comes to the front.
  void (*enter)(Program&) = nullptr;
  // Whether the page's lists are filled; lists filled afresh as the page
  // comes to the front are then taken whole by `takeFilledLists`.
  bool (*listsFilled)(const Program&) = nullptr;
  void (*takeFilledLists)(Program&) = nullptr;
  // Whether the Add Tooth menu works on the page.
  bool addsTooth = false;
  // The input controls of the page that take the keyboard's tab stops.
  std::vector<forms::Control*> (*tabStops)(Program&) = nullptr;

  // The mounting page opened from this page: its heading (none where
  // `prepareMounting` words it), the caption of the second bore box and, on
  // a pair's page, the first box's, which is then shown.
  const char* mountingHeading = nullptr;
  const char* boreCaption = nullptr;
  const char* pinionBoreCaption = nullptr;
  // What else the part allows or forbids there (a hub on its back only, no
  // hub at all).
  void (*prepareMounting)(Program&) = nullptr;
  // The slots the mounting page's bore boxes store into: box 2 the gear's or
  // the single part's, box 1 the pinion's or the worm's (the single part's
  // own where none). None on a page that makes no part.
  MountingSlot MountingSlots::*slot = nullptr;
  MountingSlot MountingSlots::*pinionSlot = nullptr;
  // On a pair's page, which member the set screw's mouse-up stores for: the
  // gear while this is true; none keeps the set screw in `slot`.
  bool ActiveMember::*gearActive = nullptr;
  // Whether the set screw's mouse-up stores the box for the part at all.
  bool storesSetScrew = false;

  // The count the tooth pattern's box shows when ticked: the part's teeth.
  int16_t (*patternTeeth)(const DesignRecord&) = nullptr;
  // Commits the count of teeth to draw the page's box shows; `numeric`
  // tells whether its text is a number, `value` that number.
  void (*takeTeethToDraw)(Program&, forms::Control& box, bool numeric, double value) = nullptr;

  // A press of one of the mesh preview's buttons on the page, with the
  // modifier keys held.
  void (*previewButton)(Program&, int16_t index, int16_t shift) = nullptr;
  // Stops the page's preview when it plays and the page is left.
  void (*stopPlay)(Program&) = nullptr;
};

// Every page of the main window, in tab order.
std::span<const MainPageRow> MainPageRows();
// The row of a page; none for an index the window has no page at.
const MainPageRow* FindMainPageRow(int page);

}  // namespace rovindel
