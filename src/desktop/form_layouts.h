// How each window is laid out on the desktop, as data: per page, titled
// groups of rows (a label in plain words, the fields side by side, the
// unit), what stands large beside the inputs, and the part drawing with the
// boxes placed over it. The generic binding (form_view) applies the table of
// a form; a form without one, or a control its table does not name (unless
// it is omitted), gets the default rows, labelled by the control's own caption or a plain-words form
// of its name.
#pragma once

#include <QSize>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/part_drawing.h"
#include "platform/forms/control.h"

namespace rovindel::desktop {

struct LayoutRow {
  std::string_view label;           // plain words; empty: the first field's own caption
  std::vector<std::string_view> fields;  // full control names, side by side (pinion before gear)
  std::string_view unit{};          // shown after the fields
  std::string_view tip{};           // what the value means, for the label and the fields without a tip
  std::string_view labelControl{};  // a label of the form that names the row and follows the program
};

struct LayoutGroup {
  std::string_view title;
  int column = 0;                   // 0 or 1, left of the pictures
  std::vector<LayoutRow> rows;
  std::vector<std::string_view> heads{};  // headings over side-by-side fields ("Pinion", "Gear")
  std::string_view frame{};         // a frame of the form that is this group
  int split = 1;                    // rows shared out over this many side-by-side blocks
  // A control the program moves level with one of the rows (the mark of the
  // value a part is built from): it stands beside that row's first field.
  std::string_view marker{};
};

// A box over a part drawing or a preview: its top left in the picture's
// pixels; every box on a picture has this size, wide enough for a diameter
// of the largest part in millimetres ("10000.0000mm").
inline constexpr QSize kPictureBox(104, 20);
struct PictureSpot {
  std::string_view control;
  double x, y;
};

struct PageLayout {
  int page;
  std::vector<LayoutGroup> groups;
  std::vector<std::string_view> beside{};  // shown large beside the inputs, top to bottom
  std::string_view pictureFrame{};         // the frame that holds the part drawings
  std::vector<std::pair<std::string_view, PartDrawing>> drawings{};  // image control → drawing
  // The drawing shares the preview's place: while the preview shows, the
  // drawing and its boxes do not.
  std::vector<PictureSpot> spots{};
};

// A caption for a control the program leaves without one (a button that
// only has a tool tip, a box whose caption is drawn beside it, a menu item).
struct LayoutCaption {
  std::string_view control;
  std::string_view caption;
  std::string_view tip{};
};

// A menu of the window's menu bar and the menu items it holds, in order; an
// item that holds items of its own comes as a submenu.
struct LayoutMenu {
  std::string_view title;
  std::vector<std::string_view> items;
};

struct FormLayout {
  std::string_view form;
  std::vector<PageLayout> pages;
  std::vector<LayoutCaption> captions{};
  std::vector<std::string_view> bottom{};  // outside the pages, in one line along the bottom
  std::vector<LayoutMenu> menus{};         // items not named stay on the menu bar itself
  // Controls the desktop does not show: a button that opens nothing.
  std::vector<std::string_view> omitted{};
};

// The table of the form of that name, nullptr when it has none.
const FormLayout* FindFormLayout(std::string_view formName);

// A label in plain words for a control no table names: "txtGearWholeDepth"
// reads "Gear whole depth", "cmdSpline(3)" reads "Spline 3".
std::string PlainWords(const forms::Control& control);

}  // namespace rovindel::desktop
