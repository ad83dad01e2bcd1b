// What Create makes of the design's mounting on the part a build leaves
// open: which sides get a hub or counterbore, whether set screws and the
// bore step follow, and, before the host is touched, the refusal of a
// mounting the builders could not make as the design asks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builders/services/page_field.h"
#include "core/part_kinds.h"
#include "records/design_identity.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

struct MountingPlan {
  // A hub or counterbore on the side, by side 1 and 2: ticked on a part whose
  // faces take one, whether Create or the kind's builder makes it.
  bool hub[3] = {};
  // Whether Create makes the hubs and their set screws itself.
  bool createMakesHubs = false;
  // Set screws, each in a side's hub that stands out of its face.
  bool setScrew = false;
  // The keyway or the bushing bore, as the style says.
  bool boreFeatures = false;
};

// A keyed style as the mounting page's list names it; "" for any other.
const char* KeyStyleName(int16_t style);

// The plan of the part open now, from the current mounting values, the
// page's ticks and the kind's rules.
MountingPlan PlanMounting(const Program& program, const PartKindRow& kind);

// The angle of the keyway and the set screws, degrees: half a tooth off the
// top for a spur member whose keyway is not to sit on a tooth-space centre.
double MountingAngle(const Program& program, const PartKindRow& kind);

// The mounting Create makes of the current values, item by item: each value
// it asks for and, with any, what places it on the part (the part's width,
// the keyway's angle, the largest hub beside the face). Empty for a part with
// none. What Update compares, which leaves a part's mounting as it is.
std::vector<MountingItem> MountingMadeOf(Program& program, const PartKindRow& kind);
// An item's value as the page shows it in the unit of `units`.
std::string MountingItemText(const MountingItem& item, const UnitSystem& units);
// The item of the bore, which a mounting of a bore alone holds with the
// part's width alone.
inline constexpr const char* kBoreItem = "Bore";

struct MountingRefusal {
  std::string message;  // names the field, its value and the rule
  PageField field;
};

// The first part of the mounting the current values ask for that cannot be
// built as asked, once the kind's own check has settled which part is left
// open; none where all of it can. A part that takes no mounting (an
// internal gear, a rack, an internal spline, a worm built alone) is never
// refused for one: its page offers none.
std::optional<MountingRefusal> MountingRefusalOf(Program& program, const PartKindRow& kind);
// The same, telling the designer of a refusal and naming its field in
// `focus`; false when refused.
bool MountingAccepted(Program& program, const PartKindRow& kind, PageField& focus);

}  // namespace rovindel
