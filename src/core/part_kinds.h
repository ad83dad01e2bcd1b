// The kinds of part the main window's pages make, as one table: each kind's
// page, the "ProductType" its property set opens with, and what the mounting
// features, the design check and Create ask of the part, read from the
// design record. A layer that needs to know what is being built finds the
// kind's row here instead of asking which page is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "records/design_record.h"
#include "records/main_window_page.h"
#include "records/main_window_state.h"
#include "records/mounting_slot.h"

namespace rovindel {

// The V-belt and the Poly-V pulley share a page; every other kind has its
// own. Design files and the property set name a kind by its "ProductType".
enum class PartKind : int {
  kSpurHelical,  // spur and helical gears, internal sets and racks
  kBevel,
  kSprocket,
  kTimingPulley,
  kVBeltPulley,
  kPolyVPulley,
  kWorm,
  kSpline,
};

struct PartKindRow {
  PartKind kind;
  MainWindowPage page;
  std::string_view productType;
  // Where two kinds share a page, the pulley list's text tells them apart by
  // its characters 3 to 8 ("Poly-V"); the page's other kind has none.
  std::string_view pulleyMark;
  // Whether its property set ends with the mounting tail: a spline's has no
  // mounting.
  bool mountingTail;
  // Whether a lettered bushing's keyway is sketched in the bushing's face:
  // the worm gear and the spline take no keyway cut there.
  bool bushingKeyway;

  // The part's axial width, base plane side to far face.
  double (*width)(const DesignRecord&);
  // Whether its faces take a hub or counterbore at all: the internal gear of
  // an internal set and an internal spline have no face for one.
  bool (*faceTakesHub)(const DesignRecord&);
  // Whether its hubs take a set screw: not the internal gear of a set.
  bool (*takesSetScrew)(const DesignRecord&);
  // Whether Create makes its hubs and set screws: a rack has none and the
  // worm builder makes the worm gear's own.
  bool (*createMakesHubs)(const DesignRecord&);
  // Whether it is bored (keyway or bushing): not an internal set, an
  // internal spline or a rack.
  bool (*takesBore)(const DesignRecord&);
  // Whether its keyway is cut from the first face only, because that face is
  // not square to the axis (a helical gear, a bevel gear) and has no hub.
  bool (*cutsOneWay)(const DesignRecord&);
  // The teeth a keyway may sit half a tooth off the top for (a straight spur
  // member's count); none where the keyway always sits at 90 degrees.
  std::optional<int16_t> (*keyTeeth)(const DesignRecord&);
  // The stored mounting the mounting page and Create load for the part (on
  // the pages of a pair, the active member's); none where the page loads
  // none (the spline's is only stored).
  std::optional<PartMounting> (*mounting)(DesignRecord&);
  // The largest first-side hub diameter the part allows; none where it sets
  // no limit. The pulley's outside diameter and the spline's minor diameter
  // are still kept beside the window.
  std::optional<double> (*largestHub)(const DesignRecord&, const MainWindowState&);
  // The axial width of the relief groove beside the first face; 0 lets the
  // caller take its default.
  double (*hubClearance)(const DesignRecord&);
  // The length of its design file whose unit is the file's: the unit a
  // length written without one takes, and the one `rovindel build` prints.
  std::string_view unitLength = {};
};

// The rows of the kinds this version knows, one a kind, in page order.
std::span<const PartKindRow> BuiltInPartKinds();

// The row of a kind; none when the table lacks it.
const PartKindRow* FindPartKind(std::span<const PartKindRow> kinds, PartKind kind);
// The first row whose "ProductType" is the text, compared exactly.
const PartKindRow* PartKindOfProductType(std::span<const PartKindRow> kinds, std::string_view productType);
// The kind a page makes: where kinds share the page, the one whose mark the
// pulley list's text shows, else the page's unmarked kind. None for a page
// that makes no part (the mounting page).
const PartKindRow* PartKindOnPage(std::span<const PartKindRow> kinds, int page, std::string_view pulleyText);

}  // namespace rovindel
