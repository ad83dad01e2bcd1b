// The kinds of part the main window's pages make, one row a kind: its page,
// the "ProductType" its property set opens with, and what the mounting
// features, the design check and Create ask of the part, read from the
// design record. The design record holds the kind being built; a layer finds
// the kind's row here instead of asking which page is shown. What a layer
// above does with a kind (its tooth pattern, its property section, its data
// sheet and notes, its Create steps, its printout) is that layer's own table,
// keyed by the kind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "records/design_record.h"
#include "records/main_window_page.h"
#include "records/main_window_state.h"
#include "records/mounting_slot.h"
#include "records/part_kind.h"

namespace rovindel {

// The "ProductType" of each built-in kind, as its property set and design
// file name it.
namespace product_type {
inline constexpr std::string_view kSpurHelical = "Spur/Helical";
inline constexpr std::string_view kBevel = "Bevel Gears";
inline constexpr std::string_view kSprocket = "Sprockets";
inline constexpr std::string_view kTimingPulley = "Gear Belt";
inline constexpr std::string_view kBeltPulley = "Belt Pulleys";  // V-belt and Poly-V
inline constexpr std::string_view kWorm = "Worm";
inline constexpr std::string_view kSpline = "Spline";
}  // namespace product_type

// The mounting slots of a pair's two members, each keeping its own bore.
struct PairSlots {
  MountingSlot MountingSlots::*first;   // the pinion's, the worm's
  MountingSlot MountingSlots::*second;  // the gear's, the worm gear's
  // Whether the page's mounting is always the second member's, whichever
  // member is built: the worm set's, whose worm keeps only its bore, which
  // the page does not store.
  bool secondKeepsMounting = false;
};

// What the part's own outline leaves its mounting, in the current unit: the
// diameter the bore, the keyway, a counterbore and the bushing's cuts stay
// inside (the root of its teeth or grooves, or what lies inside that); none
// where the kind knows none. The words name it in a refusal, after "the".
// And the part's outside diameter (its flanges' where they stand out
// further), which a hub standing on it stays within a few times of.
struct PartBounds {
  std::optional<double> root;
  const char* rootWords = "root diameter";
  std::optional<double> outside;
};

// How many times the part's outside diameter a hub may be across or stand
// out: a hub larger is no mounting of the part but a part of its own.
inline constexpr double kHubsPerOutsideDiameter = 3;

struct PartKindRow {
  PartKind kind;
  MainWindowPage page;
  std::string_view productType;
  // Where two kinds share a page, the pulley list's text tells them apart by
  // its characters 3 to 8 ("Poly-V"); the page's other kind has none.
  std::string_view pulleyMark = {};
  // Whether its property set ends with the mounting tail, the hubs and bore
  // Create makes on it.
  bool mountingTail = true;
  // Whether a lettered bushing's keyway is sketched in the bushing's face:
  // the worm gear and the spline take no keyway cut there.
  bool bushingKeyway = true;
  // Whether its second face takes a hub or counterbore: a bevel blank takes
  // one on its back only.
  bool secondSideHub = true;

  // The part's axial width, base plane side to far face.
  double (*width)(const DesignRecord&);
  // Whether its faces take a hub or counterbore at all: the internal gear of
  // an internal set, a rack and an internal spline have no face for one.
  bool (*faceTakesHub)(const DesignRecord&);
  // Whether its hubs take a set screw: not the internal gear of a set.
  bool (*takesSetScrew)(const DesignRecord&);
  // Whether Create makes its hubs and set screws: the worm builder makes the
  // worm gear's own.
  bool (*createMakesHubs)(const DesignRecord&);
  // Whether it is bored (keyway or bushing): not an internal set, an
  // internal spline or a rack.
  bool (*takesBore)(const DesignRecord&);
  // Whether any part Create makes of the design carries the page's
  // mounting: an internal gear, a rack or an internal spline built alone
  // carries none, and asking one of it is refused. None: every part does.
  bool (*carriesMounting)(const DesignRecord&) = nullptr;
  // The teeth a keyway may sit half a tooth off the top for (a straight spur
  // member's count); none where the keyway always sits at 90 degrees.
  std::optional<int16_t> (*keyTeeth)(const DesignRecord&);
  // The stored mounting the mounting page and Create load for the part (on
  // the pages of a pair, the active member's); none where the kind keeps
  // none.
  std::optional<PartMounting> (*mounting)(DesignRecord&);
  // The largest first-side hub diameter the part allows; none where it sets
  // no limit. The pulley's outside diameter and the spline's minor diameter
  // are still kept beside the window.
  std::optional<double> (*largestHub)(const DesignRecord&, const MainWindowState&);
  // The axial width of the relief groove beside the first face; 0 lets the
  // caller take its default.
  double (*hubClearance)(const DesignRecord&);
  // The bounds its outline sets its mounting; none where it sets none.
  PartBounds (*bounds)(const DesignRecord&) = nullptr;
  // The length of its design file whose unit is the file's: the unit a
  // length written without one takes, and the one `rovindel build` prints.
  std::string_view unitLength = {};
  // The slots of its pair's members, whose bores the mounting page shows
  // side by side. None: a single part, its bore shown alone.
  std::optional<PairSlots> pairSlots = std::nullopt;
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
