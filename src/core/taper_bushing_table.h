// The catalogue of split taper bushings a hub can be bored for: a numbered
// series with an 8-degree included taper and a lettered series tapered 3/4 in
// per foot on the diameter.
#pragma once

#include <span>
#include <string_view>

#include "records/bushing_data.h"

namespace rovindel {

// The 40 texts of the mounting page's bushing list, in list order.
std::span<const char* const> TaperBushingTexts();

// Loads the bushing whose key is the first six characters of name, lengths
// converted to the current unit; BushingBoreDepth is left alone, and so are
// the removal-hole sizes for the lettered series, which has none. False,
// with the record unchanged, for a name that matches no key.
bool LookUpBushing(BushingData& data, std::string_view name, double UnitsPerInch);

// The bushing's holes are drilled with a 120-degree point: its tip lies
// tan 30 degrees of the drill's radius past its full diameter.
inline constexpr double kDrillPointTan = 0.57735026918962573;

// The thread of the bushing's tapped holes: the table's depth, or the
// bore's depth where that is less (compared as the table's single
// precision), so that the thread ends in the part's far face.
double BushingThreadLength(const BushingData& bushing, double boreDepth);
// The countersink at the mouth of each tapped hole: three quarters of the
// screw's diameter less the tap drill's.
double BushingCountersink(const BushingData& bushing);

// The bushing's tapped and removal holes lie on its hole circle, each half
// in the bushing and half in what holds it: how far across the holes that
// reach least far out from the axis reach, and which holes they are ("the
// bushing's tapped holes"). A hole that does not reach past the bore's
// large end cuts nothing of the part.
struct BushingHoleReach {
  double across = 0;
  const char* holes = "";
};
BushingHoleReach ShortestBushingHoleReach(const BushingData& bushing);

}  // namespace rovindel
