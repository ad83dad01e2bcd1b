// The pages of the main window, one row a page: what the window's common
// steps (the refresh, the pictures, the change of page, the tab order, the
// mounting page's heading) do on that page. A page's code lives beside the
// page; its row names it, and a case that is one line of data is the row's
// data. A new page is its own files and its row here.
#pragma once

#include <span>
#include <vector>

#include "records/main_window_page.h"

namespace rovindel {

class Program;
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
};

// Every page of the main window, in tab order.
std::span<const MainPageRow> MainPageRows();
// The row of a page; none for an index the window has no page at.
const MainPageRow* FindMainPageRow(int page);

}  // namespace rovindel
